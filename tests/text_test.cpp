// Texts: UTF-8 from outside the game decoded without surprises, and a text
// rendered with its arguments, each in the same language.
#include <gtest/gtest.h>

#include "flight/text.h"

namespace vesk {
namespace {

TEST(Utf16, DecodesWholeCharactersAndMarksTheRest) {
    const struct {
        std::string utf8;
        std::u16string expected;
    } cases[] = {
        {"HSL=7", u"HSL=7"},
        {"\xE3\x82\xB0" "aa", u"グaa"},
        {"\xF0\x9F\x9A\x80", u"\U0001F680"},                // a pair of surrogates
        {"a\x80z", u"a\uFFFDz"},                            // a continuation with no lead
        {"\xE3\x82z", u"\uFFFDz"},                          // cut short
        {"\xE3\x82", u"\uFFFD"},                            // cut short at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // an overlong '/'
        {"\xED\xA0\x80", u"\uFFFD"},                        // a surrogate on its own
        {"\xF4\x90\x80\x80", u"\uFFFD"},                    // beyond Unicode
        {"\xFF", u"\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16(c.utf8), c.expected) << c.utf8;
}

TEST(Rendered, FillsArgumentsRenderedTheSameWay) {
    const Text text(VESK_TEXT("Test", "%1 は %2"), {Text(VESK_TEXT("Test", "速度")), Text(u"20")});
    const std::u16string shown = Rendered(text, [](const TextSource& source) {
        return std::string_view(source.source) == "速度" ? std::u16string(u"speed") : Utf16(source.source);
    });
    EXPECT_EQ(shown, u"speed は 20");
    EXPECT_EQ(Original(text), u"速度 は 20");
}

}  // namespace
}  // namespace vesk
