/*
 * Turns texts into the strings shown to the player. Utf16 decodes UTF-8, FillArguments substitutes
 * %1 .. %9, and Rendered walks a Text tree, rendering each argument before filling its own
 * pattern, with Original using each source's UTF-8 as that pattern.
 */
#include "flight/text.h"

namespace vesk {

std::u16string Utf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // Lead byte to sequence length. Continuation bytes 0x80 to 0xBF, 0xC0, 0xC1 and 0xF5 up
        // give 0, since the last three can only start an overlong or out-of-range code.
        const std::size_t length = byte < 0x80 ? 1 : byte >= 0xC2 && byte < 0xE0 ? 2 : byte >= 0xE0 && byte < 0xF0 ? 3
                                   : byte >= 0xF0 && byte < 0xF5 ? 4 : 0;
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For example, C3 A9 gives
        // (0x03 << 6) | 0x29 = U+00E9.
        char32_t code = length == 1 ? byte : byte & (0x7Fu >> length);
        std::size_t k = 1;
        for (; length > 1 && k < length && i + k < utf8.size(); ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0u) != 0x80u) break;
            code = (code << 6) | (next & 0x3Fu);
        }
        // A byte that starts no whole character, a sequence cut short, or one
        // that is too long for its code, a surrogate or beyond Unicode: U+FFFD.
        const bool whole = length != 0 && k == length &&
                           !(length == 3 && code < 0x800) && !(length == 4 && (code < 0x10000 || code > 0x10FFFF)) &&
                           !(code >= 0xD800 && code <= 0xDFFF);
        if (!whole) {
            out += u'\uFFFD';
            // Skipping only the bytes taken lets a following lead byte start the next character.
            i += length == 0 ? 1 : k;
            continue;
        }
        i += length;
        // For example, U+1F600 leaves 0xF600, giving 0xD83D then 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::u16string FillArguments(std::u16string_view pattern, const std::vector<std::u16string>& args) {
    std::u16string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit is read, so %10 is the first argument followed by 0.
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - u'1');
            if (index < args.size()) out += args[index];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::u16string Rendered(const Text& text, const std::function<std::u16string(const TextSource&)>& pattern) {
    std::vector<std::u16string> args;
    for (const Text& arg : text.args) args.push_back(Rendered(arg, pattern));
    // A literal without arguments is returned unfilled, so a % in a path stays as it is.
    if (text.source.context == nullptr) return args.empty() ? text.literal : FillArguments(text.literal, args);
    return FillArguments(pattern(text.source), args);
}

std::u16string Original(const Text& text) {
    return Rendered(text, [](const TextSource& source) { return Utf16(source.source); });
}

}  // namespace vesk
