// The player's preferences: a few "key=value" lines in a small file of their
// own (<config>/vesk/preferences.ini), never beside the records. A missing,
// unreadable, oversized or damaged file reads as no preferences: the
// defaults, never worth a message.
#pragma once

#include <QByteArray>
#include <QString>

namespace vesk {

// <config>/vesk/preferences.ini, <config> being $XDG_CONFIG_HOME or ~/.config.
QString DefaultPreferencesFile();

// The value of `key`, or an empty array when it is not there.
QByteArray ReadPreference(const QString& file, const QByteArray& key);

// Sets `key` and keeps every other line, through the checked replacement.
// False when the file was not written.
bool WritePreference(const QString& file, const QByteArray& key, const QByteArray& value);

}  // namespace vesk
