// The about box: the game's name and version, closed with OK.
#pragma once

#include <QDialog>

namespace vesk {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vesk
