// The player's directories, and those the game makes for its own files.
#pragma once

#include <QString>

namespace vesk {

// By the XDG rules: $XDG_CONFIG_HOME, or $HOME/.config when that is unset
// or not an absolute path (a relative one would move with the current
// directory). Empty when neither gives an absolute path: there is no place
// for the player's files then, where Qt would use /.config.
QString UserConfigDirectory();
// The same for $XDG_CACHE_HOME and $HOME/.cache.
QString UserCacheDirectory();

// Makes `dir` and every missing directory above it, each new one with mode
// 700, as the XDG rules ask of a program's own directories: what the game
// keeps there is the player's alone. Directories already there stay as they
// are. True when `dir` is a directory afterwards.
bool MakePrivateDirectories(const QString& dir);

}  // namespace vesk
