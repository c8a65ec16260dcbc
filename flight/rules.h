// The numbers the rules are made of, each stated once, in the type the
// flight computes with: a float constant and a double one round differently,
// so changing a type here changes flights.
#pragma once

#include <cmath>
#include <cstdint>

#include "flight/level.h"
#include "flight/numbers.h"

namespace vesk {

// The ground line lies this far above the play area's bottom, whatever the
// lander image's real size.
inline constexpr float kLanderImageHeight = 32;

inline constexpr std::int16_t kTankSize = 250;
// Shares of the tank the harder levels start with, multiplied in double.
inline constexpr double kIntermediateFuelShare = 0.75;
inline constexpr double kAdvancedFuelShare = 0.65;

inline constexpr float kStartSpeed = 20;          // px/s, Beginner and Intermediate
inline constexpr float kAdvancedStartSpeed = 30;  // px/s
inline constexpr float kGravity = 2;              // px/s², positive is down
inline constexpr float kEngineAcceleration = -2;  // fixed thrust, not derived from gravity
inline constexpr std::int16_t kSafeSpeed = 20;    // landing speed must stay below this
inline constexpr float kTimeStep = 0.1f;          // simulated seconds per tick

// Fuel at the start of a flight. Products in double, rounded half to even:
// 187.5 -> 188, 162.5 -> 162.
inline std::int16_t StartingFuel(int level) {
    if (level == kBeginner) return kTankSize;
    return RoundToInt16Saturated(kTankSize * (level == kIntermediate ? kIntermediateFuelShare : kAdvancedFuelShare));
}

inline float StartSpeed(int level) { return level == kAdvanced ? kAdvancedStartSpeed : kStartSpeed; }

// No landing of a level lasts longer than 2 x (fuel + 1) +
// (4.2 - start speed) / 0.2 + 1 ticks (424 at the beginner level, whatever
// the height): each tick burns (-0.2 px/s) or falls (+0.2 px/s), and a
// landing crosses the line slower than 4.2 px/s.
inline int LongestLandingTicks(int level) {
    return 2 * (StartingFuel(level) + 1) + static_cast<int>(std::ceil((4.2 - StartSpeed(level)) / 0.2)) + 1;
}

// The longest landing of any level, with room. Anything still flying after
// this many ticks cannot land, so a check of a stored flight stops there.
inline constexpr long kLongestLanding = 1000;

}  // namespace vesk
