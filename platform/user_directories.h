// The directories the game makes for its own files.
#pragma once

#include <QString>

namespace vesk {

// Makes `dir` and every missing directory above it, each new one with mode
// 700, as the XDG rules ask of a program's own directories: what the game
// keeps there is the player's alone. Directories already there stay as they
// are. True when `dir` is a directory afterwards.
bool MakePrivateDirectories(const QString& dir);

}  // namespace vesk
