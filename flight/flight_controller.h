// The flight: the commands the buttons run, the tick of the flight timer and
// the judgement at touchdown. Reaches the window, the dialogs and the sound
// only through the interfaces it is given; never reads a clock.
#pragma once

#include <cstdint>
#include <string>

#include "flight/engine_button.h"
#include "flight/flight_observer.h"
#include "flight/flight_state.h"
#include "flight/flight_view.h"
#include "flight/landing_records.h"
#include "flight/message_box.h"
#include "flight/sound_player.h"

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
        SoundPlayer& sound;
        LandingRecords& records;
    };

    // programDirectory is where godspeed.wav is looked for.
    FlightController(Platform platform, std::u16string programDirectory);

    void ResetFlight();
    void StartFlight();
    void SwitchEngine(EngineButton button);
    void SelectLevel(int level);

    // One tick of the flight timer. Ticks that arrive while no flight is
    // flying, or while a touchdown waits on the player, do nothing.
    TickOutcome FlightTick();

    // Where the voice's count of good ticks goes on from; it outlives resets,
    // so a flight flown again starts it where the flight itself did.
    void SetVoiceCadence(std::int16_t goodTickCount) { state_.GoodTickCount = goodTickCount; }

    const FlightState& State() const { return state_; }
    // For the landing search, which restores states it has seen.
    FlightState& MutableState() { return state_; }
    const TouchdownReport& LastTouchdown() const { return lastTouchdown_; }

    // At most one observer; nullptr for none.
    void SetObserver(FlightObserver* observer) { observer_ = observer; }

private:
    void FlightStep();
    void Touchdown();
    void JudgeSpeed();
    void Rebase(EngineButton button);  // SwitchEngine's work, also the fuel cut-off's

    FlightView& view_;
    MessageBoxes& messages_;
    SoundPlayer& sound_;
    LandingRecords& records_;
    std::u16string programDirectory_;
    FlightState state_;
    TouchdownReport lastTouchdown_;
    bool judging_ = false;
    FlightObserver* observer_ = nullptr;
};

}  // namespace vesk
