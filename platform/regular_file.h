// Reading a per-user file that may turn out to be anything. An open() of a
// FIFO waits for a writer that never comes, a device may never end: so only
// a regular file is opened, without waiting, and no more is read than asked.
#pragma once

#include <QByteArray>
#include <QString>

namespace vesk {

struct FileRead {
    enum class Outcome {
        Absent,        // nothing there
        Read,          // bytes holds the whole file
        TooLarge,      // bytes holds the first maxBytes + 1
        NotRegular,    // a directory, FIFO, socket or device: never opened
        NoPermission,  // there, but not ours to read
        Failed,        // any other error
    };
    Outcome outcome = Outcome::Absent;
    QByteArray bytes;
};

// Follows symbolic links, as open() does.
FileRead ReadRegularFile(const QString& path, qint64 maxBytes);

}  // namespace vesk
