// One row of the high-score block: the level's caption, "Name", the holder's
// name, "Score" and the score. A screen reader hears the row as one line with
// the level, the name and the score; a name too wide for its box ends in an
// ellipsis, and the row's tooltip and spoken line carry it whole. A record
// its stored flight proves shows a ✓ in its score box, and the line ends in
// "リプレイで確認済み".
#pragma once

#include <QString>
#include <QWidget>

#include "flight/text.h"

class QLabel;

namespace vesk {

class HighScoreRow : public QWidget {
public:
    // levelName: the level as it is read out, e.g. "初級".
    HighScoreRow(TextSource levelName, QWidget* parent = nullptr);

    // The labels are the row's children, placed by the layout.
    void SetLabels(QLabel* name, QLabel* score);

    void Show(const QString& name, const QString& score);
    void SetVerified(bool verified);

    const QString& Name() const { return name_; }
    const QWidget* VerifiedMark() const { return mark_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowLine();

    TextSource levelName_;
    QString name_;
    QString score_;
    bool verified_ = false;
    QLabel* nameLabel_ = nullptr;
    QLabel* scoreLabel_ = nullptr;
    QWidget* mark_ = nullptr;
};

}  // namespace vesk
