/*
 * Flies a FlightSchedule through a FlightController wired to a HeadlessView, self-answering boxes,
 * a sound flag and NoRecords. It feeds the due presses before each tick until touchdown or the
 * tick limit.
 */
#include "flight/headless_flight.h"

#include "flight/schedule_pilot.h"

namespace vesk {

// flight_ is declared after the objects it refers to, so they exist when it is built. The height
// is set before SelectLevel because ResetFlight reads it.
HeadlessFlight::HeadlessFlight(int level, float height) : flight_({view_, messages_, sound_, records_}, u".") {
    view_.playAreaHeight = height;
    flight_.SelectLevel(level);
}

FlownSchedule FlySchedule(const FlightSchedule& schedule, long maxTicks, const TickWatcher& afterTick) {
    HeadlessFlight rig(schedule.level, static_cast<float>(schedule.height));
    FlightController& flight = rig.Flight();
    SchedulePilot pilot(schedule);
    flight.StartFlight();
    FlownSchedule flown;
    for (long tick = 1; tick <= maxTicks; ++tick) {
        for (const EnginePress& press : pilot.DueBefore(tick)) flight.SwitchEngine(press.button);
        // Cleared before each tick, so SoundPlayed tells the watcher whether this tick started the
        // sound.
        rig.ClearSound();
        const TickOutcome outcome = flight.FlightTick();
        if (afterTick) afterTick(tick, outcome, rig);
        if (outcome == TickOutcome::TouchedDown) {
            flown.touchedDown = true;
            flown.touchdownTick = tick;
            flown.report = flight.LastTouchdown();
            break;
        }
    }
    return flown;
}

}  // namespace vesk
