// The flight log (menu リプレイ): the last flights, newest first, with when
// each was flown, its level, how it ended, its landing speed and score, and
// a button that replays it. Choosing a replay closes the dialog; the window
// starts it.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "flight/text.h"
#include "records/flight_log.h"

class QTableWidget;

namespace vesk {

class FlightLogDialog : public QDialog {
    Q_OBJECT

public:
    // replayHeight: the play area's height; flights flown at another one,
    // or any while the player's flight flies (canReplay false), offer no
    // replay.
    FlightLogDialog(const std::vector<LoggedFlight>& flights, bool canReplay, int replayHeight,
                    QWidget* parent = nullptr);

    // The index in `flights` of the flight to replay, once one was chosen.
    std::optional<std::size_t> Chosen() const { return chosen_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();

    std::vector<LoggedFlight> flights_;
    QTableWidget* table_ = nullptr;
    std::optional<std::size_t> chosen_;
};

// The level as the window names it: 初級, 中級, 上級.
Text LevelName(int level);

// How a touchdown ended, in the game's words: "着陸成功" or "着陸失敗".
Text OutcomeText(const TouchdownReport& outcome);

// The landing speed as the box showed it, or "計測不能".
Text SpeedText(const TouchdownReport& outcome);

}  // namespace vesk
