/*
 * Reads a file only after making sure it is a regular one: stat tells the kind before anything is
 * opened, the open does not block, and fstat on the opened descriptor checks again. Reading stops
 * one byte past maxBytes, so a larger file is told by its length without being read whole.
 * FromError turns errno into an outcome.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace vesk {
namespace {

FileRead::Outcome FromError(int error) {
    switch (error) {
        case ENOENT:
        // ENOTDIR means some component of the path is not a directory, so nothing can be at the
        // path.
        case ENOTDIR: return FileRead::Outcome::Absent;
        case EACCES:
        case EPERM: return FileRead::Outcome::NoPermission;
        default: return FileRead::Outcome::Failed;
    }
}

}  // namespace

FileRead ReadRegularFile(const QString& path, qint64 maxBytes) {
    FileRead result;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // The kind first, so that nothing but a regular file is ever opened.
    if (path.isEmpty() || ::stat(native.constData(), &info) != 0) {
        // An empty path counts as Absent without a system call.
        result.outcome = path.isEmpty() ? FileRead::Outcome::Absent : FromError(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.outcome = FileRead::Outcome::NotRegular;
        return result;
    }
    // Without waiting, should a FIFO have taken the file's place meanwhile;
    // fstat then tells it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.outcome = FromError(errno);
        return result;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.outcome = FileRead::Outcome::NotRegular;
        return result;
    }
    result.outcome = FileRead::Outcome::Read;
    const qint64 limit = maxBytes + 1;
    // The first buffer is the stated size, capped at limit: with maxBytes 100, a 5000-byte file
    // gets 101 bytes.
    result.bytes.resize(static_cast<qsizetype>(qBound<qint64>(0, static_cast<qint64>(info.st_size), limit)));
    qint64 got = 0;
    while (got < limit) {
        // A file whose stated size is too small (0, or one that grew) grows the buffer to twice
        // plus 4096, never past limit: 0 becomes 4096, then 12288.
        if (got == result.bytes.size()) result.bytes.resize(static_cast<qsizetype>(qMin(limit, got * 2 + 4096)));
        const ssize_t n = ::read(fd, result.bytes.data() + got, static_cast<size_t>(result.bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result.outcome = FileRead::Outcome::Failed;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    result.bytes.truncate(static_cast<qsizetype>(got));
    // got can reach maxBytes + 1 at most, and that one extra byte is what marks TooLarge; bytes
    // keep what was read.
    if (result.outcome == FileRead::Outcome::Read && got > maxBytes) result.outcome = FileRead::Outcome::TooLarge;
    // A failed read returns no partial bytes.
    if (result.outcome == FileRead::Outcome::Failed) result.bytes.clear();
    return result;
}

}  // namespace vesk
