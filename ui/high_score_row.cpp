#include "ui/high_score_row.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include "ui/translation.h"

namespace vesk {

HighScoreRow::HighScoreRow(TextSource levelName, QWidget* parent) : QWidget(parent), levelName_(levelName) {}

void HighScoreRow::SetLabels(QLabel* name, QLabel* score) {
    nameLabel_ = name;
    scoreLabel_ = score;
}

void HighScoreRow::Show(const QString& name, const QString& score) {
    name_ = name;
    // Seven full-width characters are twice as wide as the box.
    const int room = nameLabel_->contentsRect().width();
    nameLabel_->setText(nameLabel_->fontMetrics().elidedText(name, Qt::ElideRight, room));
    scoreLabel_->setText(score);
    score_ = score;
    ShowLine();
}

void HighScoreRow::ShowLine() {
    const QString line = Tr(levelName_) + QStringLiteral(" Name ") + name_ + QStringLiteral(" Score ") + score_;
    setToolTip(line);
    setAccessibleName(line);
}

void HighScoreRow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowLine();
}

}  // namespace vesk
