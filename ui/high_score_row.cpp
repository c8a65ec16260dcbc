#include "ui/high_score_row.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "ui/translation.h"

namespace vesk {
namespace {

const TextSource kVerified = VESK_TEXT("MainWindow", "リプレイで確認済み");

// The ✓, drawn rather than taken from a font, so it is the same bold mark
// whichever fonts the desktop has.
class CheckMark : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Dark green: legible on the score box's cyan (contrast 5.9 : 1).
        painter.setPen(QPen(QColor(0x00, 0x64, 0x00), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        QPainterPath tick;
        tick.moveTo(box.left(), box.top() + box.height() * 0.55);
        tick.lineTo(box.left() + box.width() * 0.38, box.bottom());
        tick.lineTo(box.right(), box.top());
        painter.drawPath(tick);
    }
};

}  // namespace

HighScoreRow::HighScoreRow(TextSource levelName, QWidget* parent) : QWidget(parent), levelName_(levelName) {}

void HighScoreRow::SetLabels(QLabel* name, QLabel* score) {
    nameLabel_ = name;
    scoreLabel_ = score;
    // Inside the score box, at its right end, clear of a centred score of
    // up to three digits and of the block's frame line.
    mark_ = new CheckMark(this);
    mark_->setObjectName(score->objectName() + QStringLiteral("_verified"));
    const QRect box = score->geometry();
    const int side = box.height() - 4;
    mark_->setGeometry(box.right() - 2 - side, box.top() + 2, side, side);
    SetToolTip(mark_, kVerified);
    SetAccessibleName(mark_, kVerified);
    mark_->hide();
}

void HighScoreRow::Show(const QString& name, const QString& score) {
    name_ = name;
    score_ = score;
    // Seven full-width characters are twice as wide as the box.
    const int room = nameLabel_->contentsRect().width();
    nameLabel_->setText(nameLabel_->fontMetrics().elidedText(name, Qt::ElideRight, room));
    scoreLabel_->setText(score);
    ShowLine();
}

void HighScoreRow::SetVerified(bool verified) {
    verified_ = verified;
    mark_->setVisible(verified);
    ShowLine();
}

void HighScoreRow::ShowLine() {
    QString line = Tr(levelName_) + QStringLiteral(" Name ") + name_ + QStringLiteral(" Score ") + score_;
    if (verified_) line += u' ' + Tr(kVerified);
    setToolTip(line);
    setAccessibleName(line);
}

void HighScoreRow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowLine();
}

}  // namespace vesk
