#include "platform/sound_switch.h"

#include "platform/preferences.h"

namespace vesk {

// The voice is off only while the file says so; any other content, a
// damaged or foreign file included, reads as on. Reading it removes what a
// killed save left.
SoundSwitch::SoundSwitch(SoundPlayer& player, QString preferencesFile)
    : player_(player), file_(std::move(preferencesFile)), on_(ReadPreference(file_, "sound") != "off") {}

QString SoundSwitch::DefaultPreferencesFile() { return vesk::DefaultPreferencesFile(); }

bool SoundSwitch::SetOn(bool on) {
    on_ = on;
    return WritePreference(file_, "sound", on ? "on" : "off");
}

void SoundSwitch::Play(const std::u16string& path) {
    if (on_) player_.Play(path);
}

void SoundSwitch::Prepare() {
    if (on_) player_.Prepare();
}

}  // namespace vesk
