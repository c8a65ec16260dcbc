// Colours as 0xRRGGBB, the way the gauges are told what to show.
#pragma once

#include <cstdint>

namespace vesk {

using Colour = std::uint32_t;

inline constexpr Colour kBlue = 0x0000FF;
inline constexpr Colour kYellow = 0xFFFF00;
inline constexpr Colour kRed = 0xFF0000;
inline constexpr Colour kGreen = 0x00FF00;
inline constexpr Colour kLightYellow = 0xFFFF80;

}  // namespace vesk
