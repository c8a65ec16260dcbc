// One game per user: a lock file in a directory no other user can write.
#include "platform/lock_file_instance_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "platform/user_directories.h"

namespace vesk {
namespace {

// A directory (not a link to one) of this user that no one else may enter.
bool IsPrivateDirectory(const QString& dir) {
    struct stat info {};
    if (dir.isEmpty() || ::lstat(QFile::encodeName(dir).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// <base>/vesk, made with mode 700 if it is not there yet. One of this user's
// that others may enter is made private: it is the game's own, and older
// versions made it with the umask's mode when the voice was switched. Not in
// a base others may write, where the directory could be swapped for theirs.
QString PrivateDirectoryIn(const QString& base) {
    if (base.isEmpty() || !QDir::isAbsolutePath(base) || !MakePrivateDirectories(base)) return {};
    const QString dir = QDir(base).filePath(QStringLiteral("vesk"));
    const QByteArray native = QFile::encodeName(dir);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return {};
    struct stat above {};
    const bool shared = ::stat(QFile::encodeName(base).constData(), &above) != 0 || (above.st_mode & 022) != 0;
    // Through a descriptor of the directory itself, never through a link.
    const int fd = shared ? -1 : ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0) ::fchmod(fd, 0700);
        ::close(fd);
    }
    return IsPrivateDirectory(dir) ? dir : QString();
}

// A private directory where the lock file is absent or a regular file: QLockFile
// reads a lock that is there, and an open() of a FIFO would wait for good.
bool IsLockPlace(const QString& dir) {
    if (!IsPrivateDirectory(dir)) return false;
    struct stat info {};
    const QByteArray lock = QFile::encodeName(QDir(dir).filePath(QStringLiteral("vesk.lock")));
    return ::lstat(lock.constData(), &info) == 0 ? S_ISREG(info.st_mode) : errno == ENOENT;
}

// Whether a running process holds the lock file at `path`. QLockFile keeps
// an flock on the file while it holds it, and the kernel drops that when the
// process dies; so this also answers for a lock Qt cannot remove as stale
// because its place cannot be written.
bool HeldByARunningProcess(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno != ENOENT;  // there but unreadable: it may be held
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

}  // namespace

LockPlace FindLockPlace() {
    LockPlace place;
    // Not Qt's RuntimeLocation: when $XDG_RUNTIME_DIR is unusable it falls
    // back to /tmp/runtime-<user>, which another user can make first.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    place.tried.append(runtime.isEmpty() ? QStringLiteral("$XDG_RUNTIME_DIR") : runtime);
    if (QDir::isAbsolutePath(runtime) && IsLockPlace(runtime)) {
        place.path = QDir(runtime).filePath(QStringLiteral("vesk.lock"));
        return place;
    }
    for (const QString& base : {UserCacheDirectory(), UserConfigDirectory()}) {
        place.tried.append(base.isEmpty() ? QStringLiteral("$HOME") : QDir(base).filePath(QStringLiteral("vesk")));
        const QString dir = PrivateDirectoryIn(base);
        if (IsLockPlace(dir)) {
            place.path = QDir(dir).filePath(QStringLiteral("vesk.lock"));
            return place;
        }
    }
    return place;
}

LockFileInstanceGuard::LockFileInstanceGuard() {
    const LockPlace place = FindLockPlace();
    path_ = place.path;
    if (path_.isEmpty()) {
        for (const QString& tried : place.tried) tried_.push_back(tried.toStdU16String());
        return;
    }
    lock_ = std::make_unique<QLockFile>(path_);
    // Never stale by age: a game may run for hours. A lock whose process is
    // gone (a crash, SIGKILL) is still taken over, because QLockFile checks the
    // recorded PID before it looks at the age.
    lock_->setStaleLockTime(0);
}

LockFileInstanceGuard::~LockFileInstanceGuard() = default;

bool LockFileInstanceGuard::AnotherInstanceRunning() {
    if (!decided_) {
        decided_ = true;
        // Only a lock held by someone else means another game. A lock file that
        // cannot be written at all must not keep the player from playing, nor
        // must one a killed game left where it cannot be removed.
        another_ = lock_ && !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError &&
                   HeldByARunningProcess(path_);
    }
    return another_;
}

std::vector<std::u16string> LockFileInstanceGuard::PlacesWithoutALock() { return tried_; }

}  // namespace vesk
