// The autopilot: presses a schedule's engine buttons at their ticks. Used
// wherever a schedule is flown again (the window's replays and demo, the
// headless record check, flight-trace, best-landing), so each of them feeds
// the flight exactly what the player's clicks fed it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "flight/flight_schedule.h"

namespace vesk {

class SchedulePilot {
public:
    explicit SchedulePilot(const FlightSchedule& schedule);

    // The presses due just before tick `tick` (the first tick after START is
    // 1), in the order they were made. Ask for each tick once, in order.
    std::span<const EnginePress> DueBefore(long tick);

    // True once every press has been handed out.
    bool Done() const { return next_ == presses_.size(); }

private:
    std::vector<EnginePress> presses_;  // by tick, the order within a tick kept
    std::size_t next_ = 0;
};

}  // namespace vesk
