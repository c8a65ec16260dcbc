// The game's sound, with Qt Multimedia and the audio libraries behind it kept
// out of the process until a flight first needs them: they would otherwise
// cost about a fifth of the start-up time and several MiB before the window
// shows, for a clip that some games never reach.
#pragma once

#include <QLibrary>
#include <QString>
#include <memory>

#include "flight/sound_player.h"

namespace vesk {

class DeferredSoundPlayer : public SoundPlayer {
public:
    // modulePath: the sound module's file, or its path without the platform
    // prefix and suffix, e.g. "<program dir>/vesk-sound".
    explicit DeferredSoundPlayer(const QString& modulePath);
    ~DeferredSoundPlayer() override;

    // Loads the module once; later calls do nothing. A module that is
    // missing or broken means silence for the rest of the run.
    void Load();

    void Play(const std::u16string& path) override;
    void Prepare() override { Load(); }

private:
    QLibrary module_;
    bool tried_ = false;
    std::unique_ptr<SoundPlayer> player_;
};

}  // namespace vesk
