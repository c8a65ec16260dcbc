// Writes a flight down as its schedule while it is flown: the other half of
// the SchedulePilot. It watches the commands its FlightController is given,
// whatever gave them (a click or a key), and counts the ticks between them,
// so a press is written down against the tick it came before. A flight
// abandoned by a level change is forgotten; one that reaches its touchdown
// is handed out once by TakeFinished.
#pragma once

#include <cstdint>
#include <optional>

#include "flight/flight_observer.h"
#include "flight/flight_schedule.h"

namespace vesk {

struct RecordedFlight {
    FlightSchedule schedule;
    std::int16_t goodTickCount = 0;  // the voice's cadence when it started
};

class ScheduleRecorder final : public FlightObserver {
public:
    explicit ScheduleRecorder(int playAreaHeight) : height_(playAreaHeight) {}

    // The flight whose touchdown the last tick judged, once; nullopt after
    // any other tick or when it was already taken.
    std::optional<RecordedFlight> TakeFinished();

    void BeforeStart(const FlightState& before) override;
    void BeforeEngine(EngineButton button, const FlightState& before) override;
    void BeforeLevel(int level, const FlightState& before) override;
    void AfterTick(TickOutcome outcome) override;

private:
    int height_;
    std::optional<RecordedFlight> current_;
    long ticks_ = 0;  // stepped since START
    std::optional<RecordedFlight> finished_;
};

}  // namespace vesk
