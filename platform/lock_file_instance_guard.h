// One game per user: a lock file in a directory no other user can write.
#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

#include "records/instance_guard.h"

namespace vesk {

// Where the lock goes: $XDG_RUNTIME_DIR when it is a directory of this user
// with mode 700; otherwise a "vesk" directory of mode 700 made in the
// user's cache directory, or failing that in the config directory. No path
// when none of them is private: then there is no lock at all, since a lock
// another user can create or hold would keep the player out.
struct LockPlace {
    QString path;       // the lock file
    QStringList tried;  // the places looked at, in order
};
LockPlace FindLockPlace();

class LockFileInstanceGuard : public InstanceGuard {
public:
    LockFileInstanceGuard();
    ~LockFileInstanceGuard() override;

    // The first call tries the lock once, without waiting; a lock won is held
    // until this object is destroyed.
    bool AnotherInstanceRunning() override;
    std::vector<std::u16string> PlacesWithoutALock() override;

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;  // null when there is no private place
    std::vector<std::u16string> tried_;  // the places looked at, when there is none
    bool decided_ = false;
    bool another_ = false;
};

}  // namespace vesk
