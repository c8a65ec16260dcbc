// The help page (F1): the rules in a few lines, how a landing is scored,
// and the keys. Closed with OK, Enter or Esc.
#pragma once

#include <QDialog>

namespace vesk {

class HelpBox : public QDialog {
    Q_OBJECT

public:
    explicit HelpBox(QWidget* parent = nullptr);
};

}  // namespace vesk
