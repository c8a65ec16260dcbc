// The main window's face: every control at its place, in its font and
// colours, and the outlines drawn between them. The window class only wires
// these widgets to the flight; nothing here knows the rules.
#pragma once

#include <QWidget>
#include <array>

#include "flight/level.h"
#include "layout/face_layout.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vesk {

class GaugePanel;
class GroupFrame;
class HighScoreRow;
class PlayArea;
class StatusBox;

// The client area under the menu bar.
inline constexpr QSize kMainWindowClientSize(layout::Px(layout::kClient.width), layout::Px(layout::kClient.height));

struct MainWindowControls {
    PlayArea* playArea = nullptr;
    QPushButton* start = nullptr;
    std::array<QPushButton*, 2> engine{};  // ON, OFF
    QButtonGroup* levelGroup = nullptr;     // ids are the levels
    std::array<QRadioButton*, kLevelCount> levels{};
    GaugePanel* fuelGauge = nullptr;
    GaugePanel* monitor = nullptr;
    GaugePanel* speedGauge = nullptr;
    StatusBox* status = nullptr;
    std::array<QLabel*, kLevelCount> holderNames{};
    std::array<QLabel*, kLevelCount> holderScores{};
    std::array<HighScoreRow*, kLevelCount> highScoreRows{};
};

// The central widget: pale cyan, with the rectangle outlines, the dividing
// lines and the LEVEL frame painted under the controls.
class MainWindowFace : public QWidget {
public:
    explicit MainWindowFace(QWidget* parent = nullptr);

    const MainWindowControls& Controls() const { return controls_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MainWindowControls controls_;
    GroupFrame* levelFrame_ = nullptr;
};

}  // namespace vesk
