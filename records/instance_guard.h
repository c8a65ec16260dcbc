// Detects another running instance of the game.
#pragma once

#include <string>
#include <vector>

namespace vesk {

class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when another instance holds the game; otherwise this instance
    // claims it for the rest of its run.
    virtual bool AnotherInstanceRunning() = 0;
    // When there was no place for a lock that only this user can use, so that
    // nothing keeps another copy out: the places looked at. Empty when the
    // game holds a lock.
    virtual std::vector<std::u16string> PlacesWithoutALock() { return {}; }
};

}  // namespace vesk
