// Watches the commands a FlightController is given and the ticks it runs,
// without taking part: how a flight is written down as a schedule whatever
// gave the command (a click or a key).
#pragma once

#include "flight/engine_button.h"
#include "flight/flight_state.h"

namespace vesk {

enum class TickOutcome;

class FlightObserver {
public:
    virtual ~FlightObserver() = default;
    // Before each command runs; `before` is the flight as the command finds it.
    virtual void BeforeStart(const FlightState& before) = 0;
    virtual void BeforeEngine(EngineButton button, const FlightState& before) = 0;
    virtual void BeforeLevel(int level, const FlightState& before) = 0;
    // After a tick that stepped the flight or judged its touchdown (the
    // touchdown's boxes closed and the flight readied again). Ignored ticks
    // are not reported.
    virtual void AfterTick(TickOutcome outcome) = 0;
};

}  // namespace vesk
