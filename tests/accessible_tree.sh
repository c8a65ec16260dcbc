#!/bin/bash
# The game's window as a screen reader sees it: a private D-Bus session with
# the AT-SPI bus, the game on a private Xvfb with Qt's accessibility on, and
# accessible_tree.py reading the tree through pyatspi.
#   accessible_tree.sh GAME CLIENT.py
# Exits 77 (skipped) only when the tools are not installed.
set -u
game=$1
client=$2
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${1:-}" != --inside ]; then
    for tool in dbus-run-session Xvfb /usr/bin/python3 "$launcher"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -m 700 "$work/config" "$work/runtime" "$work/home"
    # A beginner's record of 82 (with its check value) and the flight that
    # set it, which the game verifies at start: the row carries the ✓.
    printf '[VESK]\nHSFlag=8388695\nHSH=0\nHSHN=******\nHSL=82\nHSLN=Ace\nHSM=0\nHSMN=******\n' \
        >"$work/config/TAV.ini"
    printf '# VESK record flights\n--height 406 0 on@55\n' >"$work/config/TAV-VESK-record-flights.txt"
    # A choice the player made in an earlier run, when the test gives one.
    if [ -n "${PREFERENCES:-}" ]; then
        mkdir -m 700 "$work/config/vesk"
        printf '%s\n' "$PREFERENCES" >"$work/config/vesk/preferences.ini"
    fi
    # Nothing of the player's: records, lock and preferences stay in $work.
    HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime \
        timeout 120 dbus-run-session -- bash "$0" --inside "$game" "$client" "$work"
    exit $?
fi

game=$2
client=$3
work=$4
. "$(dirname "$0")"/scratch.sh
pids=()
trap stop_pids EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

start_xvfb 1024x768x24 || exit 1

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
sleep 1

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$client"
status=$?
[ $status -eq 0 ] || { echo "--- game log"; cat "$work/game.log"; }
exit $status
