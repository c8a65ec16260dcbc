// The commands that change a flight outside the timer tick: reset, START,
// the engine buttons and the level selector.
#include <utility>

#include "flight/flight_controller.h"
#include "flight/numbers.h"
#include "flight/rules.h"

namespace vesk {

// Keeps references, not copies, of the four platform objects, so each must outlive the controller.
// The state keeps FlightState's defaults until ResetFlight or SelectLevel runs.
FlightController::FlightController(Platform platform, std::u16string programDirectory)
    : view_(platform.view),
      messages_(platform.messages),
      sound_(platform.sound),
      records_(platform.records),
      programDirectory_(std::move(programDirectory)) {}

// Readies a flight without flying it. Started drops to 0, so engine presses are ignored and the
// timer stays off until StartFlight. GoodTickCount is left untouched, so the sound cadence carries
// over.
void FlightController::ResetFlight() {
    FlightState& s = state_;
    s.Gravity = kGravity;
    s.Acceleration = s.Gravity;
    s.TimeStep = kTimeStep;
    view_.SetLanderTop(0);
    s.BaseVelocity = StartSpeed(s.CurrentLevel);
    s.ElapsedTime = 0;
    s.BaseTop = 0;
    view_.SetFlameVisible(false);
    view_.SetWreckVisible(false);
    view_.SetLanderVisible(true);
    view_.SetTimerEnabled(false);
    s.FuelCapacity = kTankSize;
    s.Fuel = StartingFuel(s.CurrentLevel);
    // The gauge shows Fuel as a percentage of FuelCapacity, rounded with ties to even. A Fuel of 1
    // in a tank of 8 gives 12.5, which is shown as 12.
    const auto fuelTimes100 = static_cast<std::int16_t>(100 * s.Fuel);
    view_.SetFuelGauge(static_cast<float>(
        RoundHalfEven(static_cast<float>(fuelTimes100) / static_cast<float>(s.FuelCapacity))));
    view_.SetFuelGaugeColour(kBlue);
    view_.SetSpeedGauge(0);
    s.EngineOn = 0;
    s.SafeSpeed = kSafeSpeed;
    s.PreviousTop = 0;
    s.SoundPath = programDirectory_ + u"/godspeed.wav";
    // Twice the play-area height puts the surface below the visible area; FlightStep raises it as
    // the lander falls.
    view_.SetSurfaceTop(2 * view_.PlayAreaHeight());
    s.Started = 0;
}

void FlightController::StartFlight() {
    if (observer_ != nullptr) observer_->BeforeStart(state_);
    view_.SetTimerEnabled(true);
    state_.Started = 1;
}

void FlightController::SwitchEngine(EngineButton button) {
    if (observer_ != nullptr) observer_->BeforeEngine(button, state_);
    Rebase(button);
}

void FlightController::Rebase(EngineButton button) {
    FlightState& s = state_;
    if (s.Started == 0) return;
    // Re-base so the motion stays continuous when the acceleration changes.
    s.BaseVelocity = s.BaseVelocity + s.Acceleration * s.ElapsedTime;
    // ON with an empty or overdrawn tank acts as OFF.
    if (button == EngineButton::On && s.Fuel > 0) {
        s.Acceleration = kEngineAcceleration;
        s.EngineOn = 1;
        view_.SetFlameVisible(true);
    } else {
        s.Acceleration = s.Gravity;
        s.EngineOn = 0;
        view_.SetFlameVisible(false);
    }
    s.ElapsedTime = 0;
    // BaseTop is a whole 16-bit pixel, so each re-basing snaps the path to the nearest pixel, ties
    // to even, clamped to the 16-bit range.
    s.BaseTop = RoundToInt16Saturated(view_.LanderTop());
}

void FlightController::SelectLevel(int level) {
    // The observer sees the old level; ResetFlight then reads the new one for the start speed and
    // fuel.
    if (observer_ != nullptr) observer_->BeforeLevel(level, state_);
    state_.CurrentLevel = static_cast<std::int16_t>(level);
    ResetFlight();
}

}  // namespace vesk
