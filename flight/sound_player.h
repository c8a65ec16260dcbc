// Fire-and-forget sound. Play must return at once; a missing file or no
// audio device is silence, never an error.
#pragma once

#include <string>

namespace vesk {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const std::u16string& path) = 0;
    // A flight is starting: the player may get ready now, a click away from
    // any tick, instead of at its first Play. Nothing by default.
    virtual void Prepare() {}
};

}  // namespace vesk
