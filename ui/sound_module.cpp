/*
 * Exports an unmangled C function that heap-allocates a Qt sound player and returns it.
 */
#include "ui/sound_module.h"

#include <QtGlobal>

#include "ui/qt_sound_player.h"

extern "C" Q_DECL_EXPORT vesk::SoundPlayer* vesk_create_sound_player() { return new vesk::QtSoundPlayer; }
