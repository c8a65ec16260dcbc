#include "flight/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vesk {
namespace {

TEST(RoundHalfEven, ExactHalvesGoToTheEvenNeighbour) {
    const struct { double in, out; } cases[] = {
        {0.5, 0},    {1.5, 2},   {2.5, 2},     {187.5, 188}, {162.5, 162}, {-0.5, -0},
        {-1.5, -2},  {-2.5, -2}, {0.49999999999999994, 0}, {10.51, 11}, {-10.51, -11},
        {1e300, 1e300}, {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

TEST(Floor, GoesDown) {
    EXPECT_EQ(Floor(-0.5), -1);
    EXPECT_EQ(Floor(57.9), 57);
    EXPECT_EQ(Floor(98.5), 98);
}

TEST(RoundToFields, RefuseWhatDoesNotFit) {
    EXPECT_EQ(RoundToInt16(32767.4), 32767);
    EXPECT_EQ(RoundToInt16(-32768.5), -32768);  // half-even keeps it in range
    EXPECT_EQ(RoundToInt16(32767.5), std::nullopt);
    EXPECT_EQ(RoundToInt16(std::nan("")), std::nullopt);
    EXPECT_EQ(RoundToInt16(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(RoundToInt32(2147483647.0), 2147483647);
    EXPECT_EQ(RoundToInt32(2147483648.0), std::nullopt);
    EXPECT_EQ(RoundToInt32(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(RoundToInt16Saturated(1e9), 32767);
    EXPECT_EQ(RoundToInt16Saturated(-1e9), -32768);
}

TEST(NumberTexts, BlankOnlyBeforeNonNegativeNumberText) {
    EXPECT_EQ(NumberText(12), u" 12");
    EXPECT_EQ(NumberText(0), u" 0");
    EXPECT_EQ(NumberText(-3), u"-3");
    EXPECT_EQ(IntegerText(85), u"85");
    EXPECT_EQ(IntegerText(-5), u"-5");
    EXPECT_EQ(IntegerText(-1), u"-1");
    EXPECT_EQ(IntegerText(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
}

// ReadNumber itself, and each way to a double this standard library has:
// from_chars where it reads doubles, the C library's strtod everywhere.
struct Reader {
    const char* name;
    double (*read)(std::u16string_view);
};
const Reader kReaders[] = {
    {"ReadNumber", ReadNumber},
    {"strtod", [](std::u16string_view text) { return ReadNumberWith(text, DecimalByStrtod); }},
#if VESK_FROM_CHARS_DOUBLE
    {"from_chars", [](std::u16string_view text) { return ReadNumberWith(text, DecimalByFromChars); }},
#endif
};

std::uint64_t Bits(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);  // no std::bit_cast in Emscripten 3.1.6
    return bits;
}

TEST(ReadNumber, TakesTheNumberAtTheStart) {
    const struct { const char16_t* text; double value; } cases[] = {
        {u"", 0},       {u"abc", 0},   {u"  85", 85}, {u"85.4", 85.4}, {u"85.5", 85.5},
        {u"-5", -5},    {u"+7", 7},    {u"85abc", 85}, {u"-", 0},     {u"+-3", 0},
        {u".5", 0.5},   {u"7.", 7},    {u"\u3000" u"5", 0}, {u"1e3", 1}, {u"12 34", 12},
        {u"-0.25x", -0.25}, {u"*85", 0},   {u"(85", 0},
        // Exactly rounded: halfway cases, long mantissas, near the limits.
        {u"0.1", 0.1}, {u"0.00001", 1e-5}, {u"9007199254740993", 9007199254740992.0},
        {u"9007199254740993.000000000000000000001", 9007199254740994.0},
        {u"9007199254740995", 9007199254740996.0},
        {u"0.30000000000000001665334536937734810635447502136230468749", 0.3},
        {u"0.30000000000000001665334536937734810635447502136230468751", 0.30000000000000004},
        {u"179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878"
         u"171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075"
         u"868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026"
         u"184124858368",
         1.7976931348623157e308},
    };
    for (const Reader& reader : kReaders) {
        for (const auto& c : cases) {
            EXPECT_EQ(Bits(reader.read(c.text)), Bits(c.value))
                << reader.name << " row " << (&c - cases) << ": " << reader.read(c.text) << " != " << c.value;
        }
    }
}

// The nearest double, ties to even, wherever the reader comes from (the
// library's from_chars, or strtod where it has none, as in WebAssembly).
TEST(ReadNumber, RoundsExactlyToTheNearestDouble) {
    const struct { const char16_t* text; double value; } cases[] = {
        {u"9007199254740993", 9007199254740992.0},  // 2^53 + 1: a tie, to even
        {u"9007199254740995", 9007199254740996.0},
        {u"0.1", 0.1},
        {u"123456789012345678901234567890", 1.2345678901234568e29},
        // Exactly halfway between 1 and the next double, then just above it.
        {u"1.00000000000000011102230246251565404236316680908203125", 1.0},
        {u"1.00000000000000011102230246251565404236316680908203126", 1.0000000000000002},
        {u"-32768.49999999999999", -32768.5},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << std::u16string(c.text).size();
}

TEST(ReadNumber, AbsurdlyLongDigitsNeverCrash) {
    const std::u16string huge(400, u'9');
    for (const Reader& reader : kReaders) {
        EXPECT_EQ(reader.read(huge), std::numeric_limits<double>::infinity()) << reader.name;
        EXPECT_EQ(reader.read(u"-" + huge), -std::numeric_limits<double>::infinity()) << reader.name;
        EXPECT_EQ(Bits(reader.read(u"0." + std::u16string(400, u'0') + u"1")), Bits(0.0)) << reader.name;
        EXPECT_EQ(Bits(reader.read(u"-0." + std::u16string(400, u'0') + u"1")), Bits(0.0)) << reader.name;
    }
}

std::u16string Wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

std::string Decimal(long double x) {
    char buffer[1200];
    std::snprintf(buffer, sizeof buffer, "%.1100Lf", x);  // exact: every double has a finite expansion
    return buffer;
}

// Decimals built to be hard, with the double each must give: random doubles'
// exact expansions, the exact midpoints to their upper neighbours (ties go
// to the even one), and those midpoints a hair above and below.
TEST(ReadNumber, RoundsHalfwayCasesExactly) {
#ifdef __EMSCRIPTEN__
    // Emscripten 3.1.6's strtod misses by one unit some of these decimals of
    // over a thousand digits. The game's stored numbers are integers of a few
    // digits, read alike everywhere (EveryReaderRoundsAlike, up to 40 digits).
    GTEST_SKIP() << "Emscripten's strtod does not round decimals of a thousand digits exactly";
#endif
    std::mt19937_64 random(5);
    for (int i = 0; i < 1000; ++i) {
        const double x = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 100);
        const double up = std::nextafter(x, 1e300);
        const long double mid = (static_cast<long double>(x) + static_cast<long double>(up)) / 2;  // exact
        const struct { std::string text; double value; } cases[] = {
            {Decimal(x), x},
            {Decimal(mid), (Bits(x) & 1) == 0 ? x : up},
            {Decimal(mid) + "1", up},
            {Decimal(std::nextafter(mid, 0.0L)), x},
        };
        for (const Reader& reader : kReaders) {
            for (const auto& c : cases) {
                ASSERT_EQ(Bits(reader.read(Wide(c.text))), Bits(c.value)) << reader.name << " on " << c.text;
            }
        }
    }
}

// Every reader gives the same bits as ReadNumber on random digit strings and
// through the subnormal range down to underflow.
TEST(ReadNumber, EveryReaderRoundsAlike) {
    std::mt19937_64 random(7);
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i) {
        std::string digits;
        const int length = 1 + static_cast<int>(random() % 40);
        for (int d = 0; d < length; ++d) digits += static_cast<char>('0' + random() % 10);
        digits.insert(random() % (digits.size() + 1), ".");
        texts.push_back(digits);
    }
    for (int zeros = 300; zeros <= 330; ++zeros) {
        texts.push_back("0." + std::string(static_cast<std::size_t>(zeros), '0') + "247");
    }
    for (const std::string& text : texts) {
        const double reference = ReadNumber(Wide(text));
        for (const Reader& reader : kReaders) {
            ASSERT_EQ(Bits(reader.read(Wide(text))), Bits(reference)) << reader.name << " on " << text;
        }
    }
}

// The point is a point whatever the process's locale says (a Qt program
// takes the user's, and German wants a comma).
TEST(ReadNumber, IgnoresTheProcessLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr || std::localeconv()->decimal_point != std::string(",")) {
        std::setlocale(LC_ALL, before.c_str());
        GTEST_SKIP() << "no locale with a decimal comma here";
    }
    for (const Reader& reader : kReaders) EXPECT_EQ(reader.read(u"85.25"), 85.25) << reader.name;
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace vesk
