// The rules a file the player owns is kept by, for its text files and the
// preferences alike: only a regular file is ever opened, no more is read
// than asked, what a killed save left beside it is removed, the directories
// made for it are the player's alone (0700), and a save is read back before
// it replaces the file (platform/file_replacement.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "records/user_text_file.h"

namespace vesk {

// Removes what a killed save of `path` left, then reads it as
// ReadRegularFile does: a FIFO there is never opened.
FileRead ReadUserFile(const QString& path, qint64 maxBytes);

// Replaces `path` whole through ReplaceFile, the new file read back first;
// `keepOld` as there.
Replacement WriteUserFile(const QString& path, const QByteArray& bytes, bool keepOld = false);

// Beside the records' TAV.ini and apart from it.
inline constexpr QStringView kRecordFlightsFileName = u"TAV-VESK-record-flights.txt";
inline constexpr QStringView kFlightLogFileName = u"TAV-VESK-flight-log.txt";

// A text file of the player's in UserConfigDirectory(), by those rules. A
// file there that could not be read whole (too large to be one the game
// wrote, not the player's to read) is not written over: the next save keeps
// it aside under a dated name, as the records keep theirs. What is no file
// is never moved: a directory there fails the save, a FIFO is replaced.
class QtUserTextFile : public UserTextFile {
public:
    // `name` in the config directory; with none, no path: nothing is read
    // and every save fails.
    explicit QtUserTextFile(QStringView name);
    // At `path` itself, for tests.
    static QtUserTextFile AtPath(QString path);

    std::optional<std::string> Load(std::size_t maxBytes) override;
    bool Save(const std::string& text) override;
    std::u16string Where() const override { return path_.toStdU16String(); }

    const QString& Path() const { return path_; }

private:
    QtUserTextFile() = default;

    QString path_;
    bool unreadable_ = false;  // the last load found a file it could not read whole
};

}  // namespace vesk
