// The flight log (menu リプレイ): the last flights, newest first, with when
// each was flown, its level, how it ended, its landing speed and score, and
// a button that replays it. Choosing a replay closes the dialog; the window
// starts it.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "session/session_texts.h"

class QTableWidget;

namespace vesk {

class FlightLogDialog : public QDialog {
    Q_OBJECT

public:
    // The session's table of the log; a row it marks not replayable offers
    // no replay.
    explicit FlightLogDialog(FlightLogTable table, QWidget* parent = nullptr);

    // The index in the log of the flight to replay, once one was chosen.
    std::optional<std::size_t> Chosen() const { return chosen_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();

    FlightLogTable log_;
    QTableWidget* table_ = nullptr;
    std::optional<std::size_t> chosen_;
};

}  // namespace vesk
