// Fire-and-forget sound through Qt Multimedia.
#pragma once

#include <QString>

#include "flight/sound_player.h"

class QSoundEffect;

namespace vesk {

class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    // Starts the file and returns; a clip still playing starts over. A missing
    // or unreadable file, or no audio device, is silence.
    void Play(const std::u16string& path) override;

private:
    // One effect for the run: the game plays the same short clip again and
    // again, and QSoundEffect keeps it decoded in memory.
    QSoundEffect* effect_;
    QString path_;
};

}  // namespace vesk
