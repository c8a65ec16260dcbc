#include "flight/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(ReadNumber, TakesTheNumberAtTheStart) {
    const struct { const char16_t* text; double value; } cases[] = {
        {u"", 0},       {u"abc", 0},   {u"  85", 85}, {u"85.4", 85.4}, {u"85.5", 85.5},
        {u"-5", -5},    {u"+7", 7},    {u"85abc", 85}, {u"-", 0},     {u"+-3", 0},
        {u".5", 0.5},   {u"7.", 7},    {u"\u3000" u"5", 0}, {u"1e3", 1}, {u"12 34", 12},
        {u"-0.25x", -0.25}, {u"*85", 0},   {u"(85", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << std::u16string(c.text).size();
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
    EXPECT_EQ(ReadNumber(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber(u"-" + huge), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber(u"0." + std::u16string(400, u'0') + u"1"), 0);
}

}  // namespace
}  // namespace vesk
