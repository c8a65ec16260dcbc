#include "flight/schedule_recorder.h"

#include <utility>

#include "flight/flight_controller.h"

namespace vesk {

std::optional<RecordedFlight> ScheduleRecorder::TakeFinished() { return std::exchange(finished_, std::nullopt); }

void ScheduleRecorder::BeforeStart(const FlightState& before) {
    // START during a flight only keeps it going.
    if (before.Started != 0 || !IsLevel(before.CurrentLevel)) return;
    current_ = RecordedFlight{FlightSchedule{before.CurrentLevel, height_, {}}, before.GoodTickCount};
    ticks_ = 0;
}

void ScheduleRecorder::BeforeEngine(EngineButton button, const FlightState&) {
    // Before START there is no flight to write a press into, and a press
    // then changes nothing.
    if (current_) current_->schedule.presses.push_back({button, ticks_ + 1});
}

void ScheduleRecorder::BeforeLevel(int, const FlightState&) { current_.reset(); }

void ScheduleRecorder::AfterTick(TickOutcome outcome) {
    finished_.reset();
    if (!current_) return;
    if (outcome == TickOutcome::Stepped) {
        ++ticks_;
    } else {
        finished_ = std::exchange(current_, std::nullopt);
    }
}

}  // namespace vesk
