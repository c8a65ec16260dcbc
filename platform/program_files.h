// Where the game finds the files it brings along: beside its executable, as
// in the build tree, or where an install put them, found relative to the
// executable so every install prefix works without a compiled-in path.
#pragma once

#include <QString>

namespace vesk {

// The directory that holds godspeed.wav. When neither place has the clip,
// the program's own directory: the flight then plays nothing, as it would
// with the file deleted.
QString ClipDirectory(const QString& programDirectory);

// The sound module's file, beside the program or installed; when neither
// exists, the path beside the program, which then fails to load (silence).
QString SoundModulePath(const QString& programDirectory);

}  // namespace vesk
