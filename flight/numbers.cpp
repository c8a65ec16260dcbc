#include "flight/numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#ifndef __cpp_lib_to_chars
#include <locale.h>
#include <stdlib.h>
#endif

namespace vesk {

double RoundHalfEven(double x) {
    // Spelled out rather than left to the FPU's rounding mode. x - floor(x)
    // is exact for every double.
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;  // NaN falls through here unchanged
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

double Floor(double x) { return std::floor(x); }

namespace {

// Sign, digits and point, parsed into the nearest double. A library without
// floating-point from_chars (libc++ before 17, as Emscripten's) takes strtod,
// which rounds exactly too; in the C locale, so the point is always '.'.
std::errc ParseDecimal(const std::string& ascii, double& value) {
#ifdef __cpp_lib_to_chars
    return std::from_chars(ascii.data(), ascii.data() + ascii.size(), value).ec;
#else
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    const double parsed = strtod_l(ascii.c_str(), nullptr, c);
    if (errno == ERANGE) return std::errc::result_out_of_range;
    value = parsed;
    return std::errc();
#endif
}

template <typename Int>
std::optional<Int> RoundToInt(double x) {
    const double r = RoundHalfEven(x);
    if (!(r >= std::numeric_limits<Int>::min() && r <= std::numeric_limits<Int>::max())) {
        return std::nullopt;  // out of range, or NaN
    }
    return static_cast<Int>(r);
}

std::u16string Digits(std::int64_t n) {
    // Widen before negating so the most negative value is safe.
    const bool negative = n < 0;
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::u16string out;
    do {
        out.insert(out.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) out.insert(out.begin(), u'-');
    return out;
}

}  // namespace

std::optional<std::int16_t> RoundToInt16(double x) { return RoundToInt<std::int16_t>(x); }
std::optional<std::int32_t> RoundToInt32(double x) { return RoundToInt<std::int32_t>(x); }

std::int16_t RoundToInt16Saturated(double x) {
    if (std::isnan(x)) return 0;
    const double r = RoundHalfEven(x);
    if (r < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    if (r > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(r);
}

std::u16string NumberText(std::int64_t n) { return n < 0 ? Digits(n) : u" " + Digits(n); }

std::u16string IntegerText(std::int64_t n) { return Digits(n); }

double ReadNumber(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;

    std::string ascii;  // sign, digits and point, for an exactly rounded parse
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') ascii += '-';
        ++i;
    }
    bool anyDigit = false;
    auto takeDigits = [&] {
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
            ascii += static_cast<char>(text[i]);
            anyDigit = true;
            ++i;
        }
    };
    takeDigits();
    if (i < text.size() && text[i] == u'.') {
        ascii += '.';
        ++i;
        takeDigits();
    }
    if (!anyDigit) return 0;

    double value = 0;
    if (ParseDecimal(ascii, value) == std::errc::result_out_of_range) {
        // Absurdly long digit strings: huge when a non-zero digit comes
        // before the point, otherwise too small to matter.
        const std::size_t start = ascii.find_first_not_of("-0");
        const bool huge = start != std::string::npos && ascii[start] != '.';
        if (!huge) return 0;
        return ascii.front() == '-' ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
    }
    return value;
}

}  // namespace vesk
