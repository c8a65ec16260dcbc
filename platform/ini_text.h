// The text of an INI file in the layout QSettings itself writes and reads:
// the same sections, key escapes, quoting and @-forms, byte for byte for
// every text QSettings can hold. The differences are where QSettings would
// not read back what it wrote: a lone surrogate (half a character) is
// written as a \x escape, which QSettings reads back as that same code unit,
// where QSettings' own writer drops it or writes U+FFFD; so is U+FEFF, which
// QSettings' reader drops at the start of a value; numbers and truth values
// are written in @Variant, as QSettings reads them only from there; a list
// of variants keeps its texts in @String; and a section named "general" in
// any case keeps its case.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

namespace vesk {

// `values` by full key ("VESK/HSL"; a key without a section goes under
// [General]). Sections come in name order, keys in each section in
// QString order, as QSettings lays out a file it creates.
QByteArray IniText(const QMap<QString, QVariant>& values);

}  // namespace vesk
