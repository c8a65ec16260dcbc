// A name is any 16-bit code units, and must come back as exactly those.
// QString::fromStdU16String decodes UTF-16 instead: it takes a leading U+FEFF
// for a byte-order mark and drops it, and byte-swaps everything after a
// leading U+FFFE. So text crosses from the core to Qt through here.
#pragma once

#include <QString>
#include <string_view>

namespace vesk {

inline QString FromCodeUnits(std::u16string_view units) {
    return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

}  // namespace vesk
