#include "ui/status_box.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

namespace vesk {

StatusBox::StatusBox(QColor background, QWidget* parent) : QWidget(parent), background_(background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A clear alone would flash the box empty before the tick prints the same
// line again; its effect waits for the event loop, by which time the line
// has usually been printed back.
void StatusBox::Clear() {
    lines_.clear();
    if (showQueued_) return;
    showQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            showQueued_ = false;
            Show();
        },
        Qt::QueuedConnection);
}

void StatusBox::Print(const QString& line) {
    lines_.append(line);
    Show();
}

QString StatusBox::Text() const { return lines_.join(u'\n').trimmed(); }

void StatusBox::Show() {
    if (lines_ == shown_) return;
    const QString before = shown_.join(u'\n').trimmed();
    shown_ = lines_;
    update();
    if (QAccessible::isActive() && Text() != before) {
        QAccessibleTextUpdateEvent event(this, 0, before, Text());
        QAccessible::updateAccessibility(&event);
    }
}

void StatusBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    // An empty box needs no font: its engine is made at the first message.
    if (shown_.isEmpty()) return;
    if (shown_.isEmpty()) return;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& line : shown_) {
        painter.drawText(0, baseline, line);
        baseline += metrics.lineSpacing();
    }
}

}  // namespace vesk
