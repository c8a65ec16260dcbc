// One tick of a flight above the ground line. Every line keeps the
// precision and order of the game's arithmetic: single precision unless a
// double is named, so replays match to the last bit.
#include "flight/flight_controller.h"
#include "flight/numbers.h"

namespace vesk {

namespace {

const std::u16string kGood = u"   Good";
const std::u16string kFast = u" Fast! Fast!";
const std::u16string kRising = u"     OK ?";

constexpr int kSoundEveryGoodTicks = 30;

Colour FuelColour(float percent) {
    if (percent > 40) return kBlue;
    if (percent > 15) return kYellow;
    return kRed;
}

}  // namespace

void FlightController::FlightStep() {
    FlightState& s = state_;
    const float height = view_.PlayAreaHeight();

    // The engine is cut once, on the first tick that finds the tank overdrawn.
    if (s.Fuel < 0) {
        if (s.Fuel > -99) Rebase(EngineButton::Off);  // the OFF button's work, not a press
        s.Fuel = -100;
    }

    s.ElapsedTime = s.ElapsedTime + s.TimeStep;

    const float linear = static_cast<float>(s.BaseTop) + s.BaseVelocity * s.ElapsedTime;
    const double quadratic = 0.5 * static_cast<double>(s.Acceleration) *
                             static_cast<double>(s.ElapsedTime) * static_cast<double>(s.ElapsedTime);
    view_.SetLanderTop(static_cast<float>(static_cast<double>(linear) + quadratic));

    const float landerTop = view_.LanderTop();
    const float landerHeight = view_.LanderHeight();
    view_.SetFlameTop(landerTop + landerHeight);

    // The surface rises into view as the lander descends.
    const float twiceHeight = 2 * height;
    view_.SetSurfaceTop(static_cast<float>(static_cast<double>(twiceHeight) -
                                           0.35 * static_cast<double>(view_.SurfaceHeight()) -
                                           static_cast<double>(landerTop) -
                                           static_cast<double>(landerHeight)));

    float descent = landerTop / (height - landerHeight);
    if (descent > 1) descent = 1;
    if (descent < 0) descent = 0;
    view_.SetMonitor(static_cast<float>(Floor(100 * descent)));

    if (s.EngineOn == 1 && s.Fuel >= 0) {
        const auto fuelTimes100 = static_cast<std::int16_t>(100 * s.Fuel);
        const float percent = static_cast<float>(fuelTimes100) / static_cast<float>(s.FuelCapacity);
        view_.SetFuelGauge(percent);
        view_.SetFuelGaugeColour(FuelColour(percent));
        s.Fuel = static_cast<std::int16_t>(s.Fuel - 1);
    }

    view_.ClearStatus();

    // 100 units = 2 px per tick; the 20 belongs to the formula, not SafeSpeed.
    s.Speed = 100 * (landerTop - s.PreviousTop) / s.TimeStep / 20;
    if (s.Speed > 100) {
        s.Speed = 100;
        s.SpeedOverRange = 1;
    } else {
        s.SpeedOverRange = 0;
    }

    JudgeSpeed();

    view_.SetSpeedGauge(s.Speed);
    s.PreviousTop = view_.LanderTop();
}

void FlightController::JudgeSpeed() {
    FlightState& s = state_;
    if (s.Speed < s.SafeSpeed && s.Speed >= 0) {
        view_.SetSpeedGaugeColour(kGreen);
        view_.PrintStatus(kGood);
        // First sound on the second Good tick of the run, then every 30th.
        if (s.GoodTickCount == 1) {
            sound_.Play(s.SoundPath);
        } else if (s.GoodTickCount == kSoundEveryGoodTicks) {
            s.GoodTickCount = 0;
        }
        s.GoodTickCount = static_cast<std::int16_t>(s.GoodTickCount + 1);
    } else if (s.Speed >= s.SafeSpeed) {
        view_.SetSpeedGaugeColour(kRed);
        view_.PrintStatus(kFast);
    } else {
        // Rising. SpeedOverRange keeps the 0 it was just given.
        s.Speed = s.Speed < 0 ? -s.Speed : s.Speed;
        if (s.Speed > 100) s.Speed = 100;
        view_.SetSpeedGaugeColour(kLightYellow);
        view_.PrintStatus(kRising);
    }
}

}  // namespace vesk
