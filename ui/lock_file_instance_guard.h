// One game per user: a lock file in the user's runtime directory.
#pragma once

#include <QLockFile>
#include <memory>

#include "records/instance_guard.h"

namespace vesk {

class LockFileInstanceGuard : public InstanceGuard {
public:
    LockFileInstanceGuard();
    ~LockFileInstanceGuard() override;

    // The first call tries the lock once, without waiting; a lock won is held
    // until this object is destroyed.
    bool AnotherInstanceRunning() override;

private:
    std::unique_ptr<QLockFile> lock_;
    bool decided_ = false;
    bool another_ = false;
};

}  // namespace vesk
