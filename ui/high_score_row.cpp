#include "ui/high_score_row.h"

#include <QFontMetrics>
#include <QLabel>

namespace vesk {

HighScoreRow::HighScoreRow(const QString& levelName, QWidget* parent) : QWidget(parent), levelName_(levelName) {}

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
    const QString line = levelName_ + QStringLiteral(" Name ") + name + QStringLiteral(" Score ") + score;
    setToolTip(line);
    setAccessibleName(line);
}

}  // namespace vesk
