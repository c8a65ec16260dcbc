// What the tools echo of their input in an error message.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vesk {

// Text as it may be shown on a terminal: bytes other than printable ASCII as
// \xHH, so an escape sequence in a file or an argument is shown, not obeyed.
inline std::string TerminalSafe(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        }
    }
    return out;
}

}  // namespace vesk
