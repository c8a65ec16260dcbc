// A text the game shows, named by its Japanese original: the source that
// every translation is keyed by (Qt Linguist's catalogues for the window,
// the same catalogues for the web page). The source is UTF-8 with %1 .. %9
// standing for the arguments, which are filled in after translation, so a
// number or a path is never part of what is translated.
//
// Mark every source with VESK_TEXT(context, "...") so lupdate finds it
// (docs/DEVELOPING.md says how it is run).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#define VESK_TEXT(context, source) ::vesk::TextSource{context, source}

namespace vesk {

struct TextSource {
    const char* context = nullptr;  // nullptr: a text shown as it is, never translated
    const char* source = "";
};

// An argument is a Text too: a number or a path (shown as it is), or a
// sentence of its own, translated with the text around it.
struct Text {
    TextSource source;
    std::vector<Text> args;
    // When source.context is nullptr: the whole text, or with arguments a
    // pattern that is not translated, only filled in.
    std::u16string literal;

    Text(TextSource s, std::vector<Text> a = {}) : source(s), args(std::move(a)) {}
    // A text that is not the game's own words (a path, a player's name).
    Text(std::u16string text, std::vector<Text> a = {}) : args(std::move(a)), literal(std::move(text)) {}
    Text(const char16_t* text) : literal(text) {}
};

// UTF-8 to UTF-16 code units; what is not UTF-8 (a file from outside)
// becomes U+FFFD, a byte or a cut-short sequence at a time.
std::u16string Utf16(std::string_view utf8);

// `pattern` with each %1 .. %9 replaced by that argument (missing ones by
// nothing); any other % stays as it is.
std::u16string FillArguments(std::u16string_view pattern, const std::vector<std::u16string>& args);

// The text in a language: `pattern` gives a source's pattern in it, and
// the arguments, rendered the same way, are filled in.
std::u16string Rendered(const Text& text, const std::function<std::u16string(const TextSource&)>& pattern);

// The text as the original game shows it: its Japanese source, filled in.
std::u16string Original(const Text& text);

}  // namespace vesk
