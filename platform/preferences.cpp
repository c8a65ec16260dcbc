#include "platform/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#include "platform/file_replacement.h"

namespace vesk {
namespace {

constexpr qint64 kLongestSensibleFile = 4096;

QList<QByteArray> Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray content = file.read(kLongestSensibleFile + 1);
    if (content.size() > kLongestSensibleFile) return {};
    QList<QByteArray> lines = content.split('\n');
    for (QByteArray& line : lines) line = line.trimmed();
    lines.removeAll(QByteArray());
    return lines;
}

}  // namespace

QString DefaultPreferencesFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vesk/preferences.ini");
}

QByteArray ReadPreference(const QString& file, const QByteArray& key) {
    const QByteArray prefix = key + '=';
    for (const QByteArray& line : Lines(file)) {
        if (line.startsWith(prefix)) return line.mid(prefix.size());
    }
    return {};
}

bool WritePreference(const QString& file, const QByteArray& key, const QByteArray& value) {
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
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
