// The three levels and what each fixes at the start of a flight.
#pragma once

#include <cstdint>

namespace vesk {

enum Level : std::int16_t { kBeginner = 0, kIntermediate = 1, kAdvanced = 2 };

inline constexpr int kLevelCount = 3;

inline constexpr bool IsLevel(int level) { return level >= 0 && level < kLevelCount; }

}  // namespace vesk
