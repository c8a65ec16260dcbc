// The entry point of the sound module (libvesk-sound), which carries the
// Qt Multimedia player so the game loads it only when it first needs it.
#pragma once

#include "flight/sound_player.h"

namespace vesk {

// Returns a new player owned by the caller.
using CreateSoundPlayerFunction = SoundPlayer* (*)();
inline constexpr char kCreateSoundPlayerSymbol[] = "vesk_create_sound_player";

}  // namespace vesk
