#include "platform/preferences.h"

#include <QList>

#include "platform/qt_user_text_file.h"
#include "platform/user_directories.h"

namespace vesk {
namespace {

constexpr qint64 kLongestSensibleFile = 4096;

QList<QByteArray> Lines(const QString& path) {
    // By the rules of every file of the player's: a FIFO there must not
    // hold the game.
    const FileRead read = ReadUserFile(path, kLongestSensibleFile);
    if (read.outcome != FileRead::Outcome::Read) return {};
    QList<QByteArray> lines = read.bytes.split('\n');
    for (QByteArray& line : lines) line = line.trimmed();
    lines.removeAll(QByteArray());
    return lines;
}

}  // namespace

QString DefaultPreferencesFile() {
    const QString config = UserConfigDirectory();
    return config.isEmpty() ? QString() : config + QStringLiteral("/vesk/preferences.ini");
}

QByteArray ReadPreference(const QString& file, const QByteArray& key) {
    const QByteArray prefix = key + '=';
    for (const QByteArray& line : Lines(file)) {
        if (line.startsWith(prefix)) return line.mid(prefix.size());
    }
    return {};
}

bool WritePreference(const QString& file, const QByteArray& key, const QByteArray& value) {
    const QByteArray prefix = key + '=';
    QByteArray bytes;
    for (const QByteArray& line : Lines(file)) {
        if (!line.startsWith(prefix)) bytes += line + '\n';
    }
    bytes += prefix + value + '\n';
    // Checked, so that a short file on a full disk cannot lose the other
    // preferences. Nothing is kept aside here: what could not be read held
    // no choice of the game's.
    return WriteUserFile(file, bytes).done;
}

}  // namespace vesk
