#include "platform/qt_flight_log_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/file_replacement.h"

namespace vesk {

QtFlightLogFile::QtFlightLogFile()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/TAV-VESK-flight-log.txt")) {}

std::optional<std::string> QtFlightLogFile::Load(std::size_t maxBytes) {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.read(static_cast<qint64>(maxBytes) + 1).toStdString();
}

// Written whole and read back before it replaces the old file, so a full
// disk or a crash leaves the old log, never half of one.
bool QtFlightLogFile::Save(const std::string& text) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QByteArray bytes = QByteArray::fromStdString(text);
    return ReplaceFile(path_, bytes, false, [&bytes](const QString& written) {
               QFile file(written);
               return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
           }).done;
}

}  // namespace vesk
