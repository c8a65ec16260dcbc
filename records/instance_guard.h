// Detects another running instance of the game.
#pragma once

namespace vesk {

class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when another instance holds the game; otherwise this instance
    // claims it for the rest of its run.
    virtual bool AnotherInstanceRunning() = 0;
};

}  // namespace vesk
