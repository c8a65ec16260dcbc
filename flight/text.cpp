#include "flight/text.h"

namespace vesk {

std::u16string Utf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        char32_t code = byte;
        std::size_t length = 1;
        if (byte >= 0xF0) {
            code = byte & 0x07u;
            length = 4;
        } else if (byte >= 0xE0) {
            code = byte & 0x0Fu;
            length = 3;
        } else if (byte >= 0xC0) {
            code = byte & 0x1Fu;
            length = 2;
        }
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        i += length;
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

std::u16string Original(const Text& text) {
    std::vector<std::u16string> args;
    for (const Text& arg : text.args) args.push_back(Original(arg));
    const std::u16string pattern = text.source.context == nullptr ? text.literal : Utf16(text.source.source);
    return args.empty() && text.source.context == nullptr ? pattern : FillArguments(pattern, args);
}

}  // namespace vesk
