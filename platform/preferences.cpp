#include "platform/preferences.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "platform/user_directories.h"

namespace vesk {
namespace {

constexpr qint64 kLongestSensibleFile = 4096;

QList<QByteArray> Lines(const QString& path) {
    // Only a regular file is opened: a FIFO there must not hold the game.
    const FileRead read = ReadRegularFile(path, kLongestSensibleFile);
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
    if (file.isEmpty() || !MakePrivateDirectories(QFileInfo(file).absolutePath())) return false;
    const QByteArray prefix = key + '=';
    QByteArray bytes;
    for (const QByteArray& line : Lines(file)) {
        if (!line.startsWith(prefix)) bytes += line + '\n';
    }
    bytes += prefix + value + '\n';
    // Through the records' checked replacement, not QSaveFile (see there):
    // a short file on a full disk would lose the other preferences.
    return ReplaceFile(file, bytes, false, [&bytes](const QString& written) {
               QFile check(written);
               return check.open(QIODevice::ReadOnly) && check.readAll() == bytes;
           }).done;
}

}  // namespace vesk
