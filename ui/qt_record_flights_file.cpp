/*
 * Keeps the record flights as one text file in the user's generic config directory: loading
 * returns nothing when it cannot be opened, and saving replaces the file whole.
 */
#include "ui/qt_record_flights_file.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace vesk {

QtRecordFlightsFile::QtRecordFlightsFile()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/TAV-VESK-record-flights.txt")) {}

std::optional<std::string> QtRecordFlightsFile::Load(std::size_t maxBytes) {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // One byte past the limit, so a result longer than maxBytes tells the caller the file is too
    // big.
    const QByteArray bytes = file.read(static_cast<qint64>(maxBytes) + 1);
    return bytes.toStdString();
}

bool QtRecordFlightsFile::Save(const std::string& text) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(text.size());
    return file.write(text.data(), size) == size && file.commit();
}

}  // namespace vesk
