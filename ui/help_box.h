// The help page (F1): the rules in a few lines, how a landing is scored,
// and the keys, in the player's language. Closed with OK, Enter or Esc.
#pragma once

#include <QDialog>

class QLabel;

namespace vesk {

class HelpBox : public QDialog {
    Q_OBJECT

public:
    explicit HelpBox(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* text_;
};

}  // namespace vesk
