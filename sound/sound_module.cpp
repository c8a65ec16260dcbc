/*
 * Exports a C entry point that creates a Qt sound player.
 */
#include "platform/sound_module.h"

#include <QtGlobal>

#include "sound/qt_sound_player.h"

extern "C" Q_DECL_EXPORT vesk::SoundPlayer* vesk_create_sound_player() { return new vesk::QtSoundPlayer; }
