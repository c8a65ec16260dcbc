// The flight: the commands the buttons run, the tick of the flight timer and
// the judgement at touchdown. Reaches the window, the dialogs and the sound
// only through the interfaces it is given; never reads a clock.
#pragma once

#include <cstdint>
#include <string>

#include "flight/flight_observer.h"
#include "flight/flight_state.h"
#include "flight/flight_view.h"
#include "flight/message_box.h"
#include "flight/sound_player.h"
#include "records/high_score_table.h"
#include "records/record_name_prompt.h"

namespace vesk {

// How a flight ended, for tools that replay flights.
struct TouchdownReport {
    bool Crash = false;
    bool Unmeasurable = false;  // crash worded "計測不能"
    std::int64_t ShownSpeed = 0;  // Floor(Speed) as printed, when measurable
    std::int16_t Score = 0;       // landings only
};

enum class TickOutcome { Ignored, Stepped, TouchedDown };

class FlightController {
public:
    struct Platform {
        FlightView& view;
        MessageBoxes& messages;
        RecordNamePrompt& namePrompt;
        SoundPlayer& sound;
    };

    // programDirectory is where godspeed.wav is looked for.
    FlightController(Platform platform, HighScoreTable& table, std::u16string programDirectory);

    void ResetFlight();
    void StartFlight();
    void SwitchEngine(int index);  // 0 ON, 1 OFF
    void SelectLevel(int index);

    // One tick of the flight timer. Ticks that arrive while no flight is
    // flying, or while a touchdown waits on the player, do nothing.
    TickOutcome FlightTick();

    const FlightState& State() const { return state_; }
    FlightState& MutableState() { return state_; }
    const TouchdownReport& LastTouchdown() const { return lastTouchdown_; }

    // At most one observer; nullptr for none.
    void SetObserver(FlightObserver* observer) { observer_ = observer; }

    // The table a landing is judged against for a record. A replay points it
    // at a table no score can beat, so watching a flight again can never set
    // a record; the rules themselves stay the same.
    void JudgeRecordsAgainst(HighScoreTable& table) { table_ = &table; }
    HighScoreTable& RecordTable() const { return *table_; }

private:
    void FlightStep();
    void Touchdown();
    void JudgeSpeed();
    void Rebase(int index);  // SwitchEngine's work, also the fuel cut-off's

    FlightView& view_;
    MessageBoxes& messages_;
    RecordNamePrompt& namePrompt_;
    SoundPlayer& sound_;
    HighScoreTable* table_;
    std::u16string programDirectory_;
    FlightState state_;
    TouchdownReport lastTouchdown_;
    bool judging_ = false;
    FlightObserver* observer_ = nullptr;
};

}  // namespace vesk
