// Number conversions shared by the flight and the records: every real value
// that lands in an integer field goes through RoundHalfEven, every text
// form of a number through NumberText, IntegerText or ReadNumber.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

// Nearest integer, an exact half going to the even neighbour.
double RoundHalfEven(double x);

// Greatest integer not greater than x.
double Floor(double x);

// RoundHalfEven into a 16-bit or 32-bit field; nullopt when it does not fit
// (or x is not a number), so callers decide what an impossible value means.
std::optional<std::int16_t> RoundToInt16(double x);
std::optional<std::int32_t> RoundToInt32(double x);

// RoundHalfEven into a 16-bit field, saturating. For values the flight
// itself produces, which always fit.
std::int16_t RoundToInt16Saturated(double x);

// Decimal digits preceded by a blank when n >= 0, by '-' when negative.
std::u16string NumberText(std::int64_t n);

// Decimal digits with '-' when negative, no blank.
std::u16string IntegerText(std::int64_t n);

// The number at the start of a text after leading blanks: optional sign,
// digits, optional decimal fraction. 0 when the text does not start with one.
double ReadNumber(std::u16string_view text);

}  // namespace vesk
