/*
 * Reading and writing a text file the player owns: loads go through ReadUserFile, which first
 * removes what a killed save left and then reads only a regular file, and saves go through
 * WriteUserFile, which renames the new file in only after reading it back. QtUserTextFile
 * remembers whether the last load met a file it could not read whole, and passes that as keepOld
 * to the next save, so such a file is kept aside instead of written over.
 */
#include "platform/qt_user_text_file.h"

#include "platform/user_directories.h"

namespace vesk {

FileRead ReadUserFile(const QString& path, qint64 maxBytes) {
    RemoveStaleTemporaries(path);
    return ReadRegularFile(path, maxBytes);
}

// Through the checked replacement, not QSaveFile, whose commit() can rename
// a short file over the old one when the disk is full. ReplaceFile makes the
// missing directories 0700.
Replacement WriteUserFile(const QString& path, const QByteArray& bytes, bool keepOld) {
    return ReplaceFile(path, bytes, keepOld, [&bytes](const QString& written) {
        // Reading back no more than bytes.size() bytes means a file that came out longer returns
        // TooLarge and fails the check, just as any differing byte does.
        const FileRead back = ReadRegularFile(written, bytes.size());
        return back.outcome == FileRead::Outcome::Read && back.bytes == bytes;
    });
}

QtUserTextFile::QtUserTextFile(QStringView name) {
    if (const QString config = UserConfigDirectory(); !config.isEmpty()) path_ = config + u'/' + name.toString();
}

QtUserTextFile QtUserTextFile::AtPath(QString path) {
    QtUserTextFile file;
    file.path_ = std::move(path);
    return file;
}

std::optional<std::string> QtUserTextFile::Load(std::size_t maxBytes) {
    FileRead read = ReadUserFile(path_, static_cast<qint64>(maxBytes));
    // Set again on every load: Absent, NotRegular and Read all clear it, so a directory or FIFO in
    // the file's place is never kept aside.
    unreadable_ = read.outcome == FileRead::Outcome::TooLarge || read.outcome == FileRead::Outcome::NoPermission ||
                  read.outcome == FileRead::Outcome::Failed;
    // TooLarge still returns the first maxBytes + 1 bytes, so the caller can tell from the length
    // that the file was over its limit.
    if (read.outcome != FileRead::Outcome::Read && read.outcome != FileRead::Outcome::TooLarge) return std::nullopt;
    return read.bytes.toStdString();
}

bool QtUserTextFile::Save(const std::string& text) {
    // On a failed save unreadable_ stays as it was, so the next save again keeps the unread file
    // aside.
    if (!WriteUserFile(path_, QByteArray::fromStdString(text), unreadable_).done) return false;
    unreadable_ = false;
    return true;
}

}  // namespace vesk
