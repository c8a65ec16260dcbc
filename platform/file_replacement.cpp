#include "platform/file_replacement.h"

#include "platform/user_directories.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

// Qt's QSaveFile is deliberately not used: in Qt 6.4 its commit() flushes the
// buffered data while closing, ignores that flush failing (ENOSPC), and
// renames the short or empty temporary file over the target while reporting
// success. QSettings saves through it, which is how a nearly full disk used
// to replace the records with an empty file.

namespace vesk {
namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= n;
    }
    return true;
}

// The old file's mode, still readable and writable by its owner; or, for a
// new file or one being kept aside, the mode the user's umask gives.
mode_t ModeFor(const QByteArray& path, bool keepOld) {
    struct stat old {};
    if (!keepOld && ::stat(path.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        return (old.st_mode & 07777) | S_IRUSR | S_IWUSR;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Renames `from` to `to` only when nothing is at `to`.
bool RenameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without RENAME_NOREPLACE: look first.
    struct stat existing {};
    if (::lstat(to.constData(), &existing) == 0 || errno != ENOENT) return false;
    return ::rename(from.constData(), to.constData()) == 0;
}

// The old content under `path`.unreadable-<date>, with -2, -3... when taken.
QString KeepAside(const QString& path) {
    const QString stem = path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString aside = n == 1 ? stem : stem + u'-' + QString::number(n);
        if (RenameNoReplace(Native(path), Native(aside))) return aside;
        if (errno != EEXIST) break;
    }
    return {};
}

void SyncDirectory(const QString& dir) {
    const int fd = ::open(Native(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Best effort: the rename is done either way, and reporting a failure
    // here would call a save that is on disk a failed one.
    ::fsync(fd);
    ::close(fd);
}

// The temporary file beside `file`: hidden, named after it, and made
// unique by mkstemp, which puts six letters or digits for the X's.
QString TemporaryTemplate(const QFileInfo& file) { return QStringLiteral(".") + file.fileName() + QStringLiteral(".XXXXXX"); }
constexpr int kTemporarySuffix = 6;
constexpr qint64 kStaleAfterSeconds = 60;

bool IsTemporaryOf(const QString& name, const QFileInfo& file) {
    const QString prefix = TemporaryTemplate(file).chopped(kTemporarySuffix);
    if (name.size() != prefix.size() + kTemporarySuffix || !name.startsWith(prefix)) return false;
    for (const QChar c : name.sliced(prefix.size())) {
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    }
    return true;
}

// Not cleaned: ".." after a linked directory means what the kernel makes of it.
QString Absolute(const QString& path) {
    return QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
}

// As many links in a row as the kernel follows.
constexpr int kMostLinks = 40;

}  // namespace

LinkEnd FollowLinks(const QString& path) {
    LinkEnd end;
    end.path = Absolute(path);
    for (int links = 0;; ++links) {
        struct stat link {};
        if (::lstat(Native(end.path).constData(), &link) != 0 || !S_ISLNK(link.st_mode)) return end;
        const QString dir = QFileInfo(end.path).path();
        QByteArray target(PATH_MAX, '\0');
        const ssize_t size = ::readlink(Native(end.path).constData(), target.data(), static_cast<size_t>(target.size()));
        if (size <= 0 || size >= target.size() || links == kMostLinks) {
            end.outcome = LinkEnd::Outcome::Unfollowable;
            return end;
        }
        target.truncate(size);
        end.target = QFile::decodeName(target);
        struct stat above {};
        if (link.st_uid != ::geteuid() && ::stat(Native(dir).constData(), &above) == 0 && (above.st_mode & 022) != 0) {
            end.outcome = LinkEnd::Outcome::ForeignLink;
            return end;
        }
        // Relative to the link's own directory.
        end.path = QDir::isAbsolutePath(end.target) ? end.target : dir + u'/' + end.target;
        end.target.clear();
    }
}

Replacement ReplaceFile(const QString& path, const QByteArray& bytes, bool keepOld,
                        const std::function<bool(const QString& writtenFile)>& check) {
    Replacement result;
    const auto failed = [&result](Replacement::Failure failure) {
        result.failure = failure;
        result.error = failure == Replacement::Failure::Check ? 0 : errno;
        return result;
    };
    errno = ENOENT;
    if (path.isEmpty()) return failed(Replacement::Failure::System);
    // Links stay links; the file at the end of them is replaced. A link that
    // leads nowhere can only be kept aside, itself.
    const LinkEnd end = FollowLinks(path);
    if (end.outcome == LinkEnd::Outcome::ForeignLink) {
        result.refused = end;
        return failed(Replacement::Failure::Refused);
    }
    errno = ELOOP;
    if (end.outcome == LinkEnd::Outcome::Unfollowable && !keepOld) return failed(Replacement::Failure::System);
    const QString target = end.outcome == LinkEnd::Outcome::Resolved ? end.path : Absolute(path);
    const QFileInfo info(target);
    const QString dir = info.absolutePath();
    if (!MakePrivateDirectories(dir)) return failed(Replacement::Failure::System);

    // Hidden, and unique per attempt; mkstemp creates it 0600 and O_EXCL.
    QByteArray temp = Native(dir + u'/' + TemporaryTemplate(info));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failed(Replacement::Failure::System);
    const bool written = ::fchmod(fd, ModeFor(Native(target), keepOld)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const QString tempPath = QFile::decodeName(temp);
    if (!written || !closed) {
        ::unlink(temp.constData());
        errno = written ? errno : writeError;
        return failed(Replacement::Failure::System);
    }
    if (!check(tempPath)) {
        ::unlink(temp.constData());
        return failed(Replacement::Failure::Check);
    }

    struct stat old {};
    if (keepOld && ::lstat(Native(target).constData(), &old) == 0) {
        result.keptAside = KeepAside(target);
        if (result.keptAside.isEmpty()) {
            const int error = errno;
            ::unlink(temp.constData());
            errno = error;
            return failed(Replacement::Failure::KeepAside);
        }
    }
    if (::rename(temp.constData(), Native(target).constData()) != 0) {
        const int error = errno;
        if (!result.keptAside.isEmpty()) ::rename(Native(result.keptAside).constData(), Native(target).constData());
        ::unlink(temp.constData());
        result.keptAside.clear();
        errno = error;
        return failed(Replacement::Failure::System);
    }
    SyncDirectory(dir);
    result.done = true;
    return result;
}

void RemoveStaleTemporaries(const QString& path) {
    if (path.isEmpty()) return;
    const LinkEnd end = FollowLinks(path);
    if (end.outcome == LinkEnd::Outcome::ForeignLink) return;  // its place is not the player's choice
    const QFileInfo file(end.outcome == LinkEnd::Outcome::Resolved ? end.path : Absolute(path));
    const QDir dir = file.dir();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The name filter first, so that only those few are looked at closer.
    const QString pattern = TemporaryTemplate(file).chopped(kTemporarySuffix) + QString(kTemporarySuffix, u'?');
    for (const QString& name : dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!IsTemporaryOf(name, file)) continue;
        const QByteArray native = Native(dir.filePath(name));
        struct stat info {};
        if (::lstat(native.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtim.tv_sec > kStaleAfterSeconds) {
            ::unlink(native.constData());
        }
    }
}

}  // namespace vesk
