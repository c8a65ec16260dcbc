#include "platform/qt_record_flights_file.h"

#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "platform/user_directories.h"

#include <QFile>

namespace vesk {

QtRecordFlightsFile::QtRecordFlightsFile() {
    if (const QString config = UserConfigDirectory(); !config.isEmpty()) {
        path_ = config + QStringLiteral("/TAV-VESK-record-flights.txt");
    }
}

std::optional<std::string> QtRecordFlightsFile::Load(std::size_t maxBytes) {
    RemoveStaleTemporaries(path_);
    const FileRead read = ReadRegularFile(path_, static_cast<qint64>(maxBytes));
    if (read.outcome != FileRead::Outcome::Read && read.outcome != FileRead::Outcome::TooLarge) return std::nullopt;
    return read.bytes.toStdString();
}

// Through the records' own replacement, not QSaveFile, whose commit() can
// rename a short file over the old one when the disk is full; what is
// renamed into place has been read back whole first.
bool QtRecordFlightsFile::Save(const std::string& text) {
    const QByteArray bytes = QByteArray::fromStdString(text);
    return ReplaceFile(path_, bytes, false, [&bytes](const QString& written) {
               QFile file(written);
               return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
           }).done;
}

}  // namespace vesk
