// One game per user: a lock file in the user's runtime directory.
#include "ui/lock_file_instance_guard.h"

#include <QDir>
#include <QStandardPaths>

namespace vesk {
namespace {

QString LockPath() {
    // $XDG_RUNTIME_DIR is per user and emptied at log-out; Qt returns nothing
    // when it is missing or not private, and then the temp dir serves.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("vesk.lock"));
}

}  // namespace

LockFileInstanceGuard::LockFileInstanceGuard() : lock_(std::make_unique<QLockFile>(LockPath())) {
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
        // cannot be written at all must not keep the player from playing.
        another_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError;
    }
    return another_;
}

}  // namespace vesk
