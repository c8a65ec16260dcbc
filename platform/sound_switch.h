// The voice's on/off switch. The choice is the player's and outlives the run,
// so it is kept in a small preferences file of its own, never beside the
// records. With the voice off the player behind the switch is asked for
// nothing at all, so the multimedia module is not even loaded.
#pragma once

#include <QString>

#include "flight/sound_player.h"

namespace vesk {

class SoundSwitch : public SoundPlayer {
public:
    // Reads the choice from preferencesFile, and removes what a killed save
    // of it left. A missing, unreadable or damaged file means the voice is
    // on: the default, and never worth a message.
    SoundSwitch(SoundPlayer& player, QString preferencesFile);

    // <config>/vesk/preferences.ini, <config> being UserConfigDirectory();
    // empty when there is none, and then the choice lasts for the run.
    static QString DefaultPreferencesFile();

    bool IsOn() const { return on_; }

    // Takes effect at once and is saved at once. Returns whether it was
    // saved; a file that cannot be written only loses the choice at exit.
    bool SetOn(bool on);

    void Play(const std::u16string& path) override;
    void Prepare() override;

private:
    SoundPlayer& player_;
    QString file_;
    bool on_ = true;
};

}  // namespace vesk
