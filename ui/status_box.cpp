#include "ui/status_box.h"

#include <QFontMetrics>
#include <QPainter>

namespace vesk {

StatusBox::StatusBox(QColor background, QWidget* parent) : QWidget(parent), background_(background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusBox::Clear() {
    lines_.clear();
    update();
}

void StatusBox::Print(const QString& line) {
    lines_.append(line);
    update();
}

void StatusBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& line : lines_) {
        painter.drawText(0, baseline, line);
        baseline += metrics.lineSpacing();
    }
}

}  // namespace vesk
