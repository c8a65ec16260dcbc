#!/bin/bash
# The game installed by `cmake --install`, started from another working
# directory, finds what it brought along relative to itself.
#   installed_game.sh PREFIX plays BUILD_GAME
#       it shows the same window as the build tree's game, of the class the
#       menu entry names, and plays the clip
#   installed_game.sh PREFIX without-clip|without-module
#       a copy of the install without the clip, or without the sound module,
#       flies silently and exits normally
# Exits 77 (skipped) when play_game.sh lacks a tool.
set -u

prefix=$1
check=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
    bash "$here/play_game.sh" "$@" | tee "$work/play.log"
    local status=${PIPESTATUS[0]}
    [ $status -eq 0 ] || exit $status
}

case $check in
    plays)
        play "$prefix/games/vesk" sound "$work/installed.png"
        # The desktop groups the window under the menu entry by its class.
        class=$(sed -n 's/^StartupWMClass=//p' "$prefix"/share/applications/*.desktop)
        if ! grep -qx "window class: \"vesk\", \"$class\"" "$work/play.log"; then
            echo "FAIL: the window's class is not the menu entry's StartupWMClass $class"
            exit 1
        fi
        play "$3" look "$work/build.png"
        # compare prints the number of differing pixels.
        differing=$(compare -metric AE "$work/installed.png" "$work/build.png" null: 2>&1)
        if [ "$differing" != 0 ]; then
            echo "FAIL: the installed game's window differs from the build tree's in $differing pixels"
            exit 1
        fi
        echo "the installed game's window is the build tree's, pixel for pixel"
        ;;
    without-clip|without-module)
        cp -a "$prefix" "$work/prefix"
        if [ "$check" = without-clip ]; then
            rm "$work/prefix/share/games/vesk/godspeed.wav"
        else
            rm "$work/prefix/lib/games/vesk/libvesk-sound.so"
        fi
        play "$work/prefix/games/vesk" silent
        ;;
    *)
        echo "usage: installed_game.sh PREFIX plays BUILD_GAME | without-clip | without-module" >&2
        exit 2
        ;;
esac
