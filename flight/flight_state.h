// Everything a flight changes. One record for the whole run; the field types
// are part of the rules (single precision and 16-bit fields round the way the
// game always has), so do not widen them.
#pragma once

#include <cstdint>
#include <string>

#include "flight/level.h"

namespace vesk {

struct FlightState {
    float BaseVelocity = 0;   // px per simulated second at the last re-basing
    float ElapsedTime = 0;    // simulated seconds since the last re-basing
    float Acceleration = 0;   // px/s², positive is down
    float Gravity = 0;
    float TimeStep = 0;
    std::int16_t BaseTop = 0;  // lander top at the last re-basing
    std::int16_t Fuel = 0;     // -100 once the engine was cut for lack of fuel
    std::int16_t FuelCapacity = 0;
    std::int16_t EngineOn = 0;
    float PreviousTop = 0;
    float Speed = 0;  // 0..100, one unit is 0.02 px per tick
    std::int16_t SpeedOverRange = 0;
    std::int16_t SafeSpeed = 0;
    std::int16_t GoodTickCount = 0;  // sound cadence; survives resets
    std::u16string SoundPath;
    std::int16_t Started = 0;
    std::int16_t CurrentLevel = kBeginner;
    std::int16_t LastScore = 0;
};

}  // namespace vesk
