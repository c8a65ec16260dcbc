#include "flight/schedule_pilot.h"

#include <algorithm>

namespace vesk {

SchedulePilot::SchedulePilot(const FlightSchedule& schedule) : presses_(schedule.presses) {
    std::stable_sort(presses_.begin(), presses_.end(),
                     [](const EnginePress& a, const EnginePress& b) { return a.tick < b.tick; });
}

std::span<const EnginePress> SchedulePilot::DueBefore(long tick) {
    // A press for a tick already gone can never count; drop it.
    while (next_ < presses_.size() && presses_[next_].tick < tick) ++next_;
    const std::size_t first = next_;
    while (next_ < presses_.size() && presses_[next_].tick == tick) ++next_;
    return std::span<const EnginePress>(presses_.data() + first, next_ - first);
}

}  // namespace vesk
