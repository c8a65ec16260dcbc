// Watches the commands a FlightController is given and the ticks it runs,
// without taking part: how the window writes down the schedule of a flight
// whatever gave the command (a click, a key or the autopilot).
#pragma once

#include "flight/flight_state.h"

namespace vesk {

enum class TickOutcome;

enum class FlightCommand { Start, Engine, Level };

class FlightObserver {
public:
    virtual ~FlightObserver() = default;
    // Before the command runs; `before` is the flight as the command finds
    // it. index: the engine button (0 ON, 1 OFF) or the level.
    virtual void BeforeCommand(FlightCommand command, int index, const FlightState& before) = 0;
    // After a tick that stepped the flight or judged its touchdown (the
    // touchdown's boxes closed and the flight readied again). Ignored ticks
    // are not reported.
    virtual void AfterTick(TickOutcome outcome) = 0;
};

}  // namespace vesk
