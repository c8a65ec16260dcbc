// Number conversions shared by the flight and the records: every real value
// that lands in an integer field goes through RoundHalfEven, every text
// form of a number through NumberText, IntegerText or ReadNumber.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <version>

// Whether the standard library reads a double with std::from_chars. LLVM's
// libc++ before 17, and so Emscripten's, does not; ReadNumber then reads
// through the C library's strtod in the "C" locale, which rounds as exactly.
// A build may set it to 0 to use that reader everywhere.
#ifndef VESK_FROM_CHARS_DOUBLE
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define VESK_FROM_CHARS_DOUBLE 1
#else
#define VESK_FROM_CHARS_DOUBLE 0
#endif
#endif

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

// ReadNumber's ways to the double nearest a decimal: ASCII, an optional '-',
// digits and at most one point, at least one digit. outOfRange when the
// value overflows double or underflows to zero.
struct DecimalValue {
    double value = 0;
    bool outOfRange = false;
};
using DecimalReader = DecimalValue (*)(const std::string& ascii);
DecimalValue DecimalByStrtod(const std::string& ascii);
#if VESK_FROM_CHARS_DOUBLE
DecimalValue DecimalByFromChars(const std::string& ascii);
#endif

// ReadNumber through the given reader, so each can be checked on its own.
double ReadNumberWith(std::u16string_view text, DecimalReader reader);

}  // namespace vesk
