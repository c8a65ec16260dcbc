// A flight flown without a window through the game's own FlightController:
// the front end of flight-trace, the record check at start-up, the demo's
// tests and best-landing. Message boxes answer themselves and no landing
// reaches the records, so nothing asks for a name.
#pragma once

#include <functional>

#include "flight/flight_controller.h"
#include "flight/flight_schedule.h"
#include "flight/headless_view.h"
#include "flight/landing_records.h"

namespace vesk {

// Longer than any flight: with the engine and the re-basing used as cleverly
// as possible a flight lasts a few hundred ticks at the usual height and a
// few thousand at the tallest (see best-landing's notes).
inline constexpr long kMaxFlightTicks = 20000;

class HeadlessFlight {
public:
    explicit HeadlessFlight(int level, float height);

    FlightController& Flight() { return flight_; }
    HeadlessView& View() { return view_; }
    // Whether the sound was started since the last ClearSound.
    bool SoundPlayed() const { return sound_.played; }
    void ClearSound() { sound_.played = false; }

private:
    struct SilentMessages : MessageBoxes {
        MessageAnswer ShowMessage(const Text&, MessageIcon, MessageButtons buttons) override {
            return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
        }
    };
    struct SoundFlag : SoundPlayer {
        bool played = false;
        void Play(const std::u16string&) override { played = true; }
    };

    HeadlessView view_;
    SilentMessages messages_;
    SoundFlag sound_;
    NoRecords records_;
    FlightController flight_;
};

struct FlownSchedule {
    bool touchedDown = false;  // false: still flying after the tick limit
    long touchdownTick = 0;
    TouchdownReport report;
};

// SelectLevel, START, then each tick the presses due and FlightTick, until
// the touchdown or maxTicks. afterTick (optional) sees every tick.
using TickWatcher = std::function<void(long tick, TickOutcome outcome, HeadlessFlight& rig)>;
FlownSchedule FlySchedule(const FlightSchedule& schedule, long maxTicks = kMaxFlightTicks,
                          const TickWatcher& afterTick = {});

}  // namespace vesk
