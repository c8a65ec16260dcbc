#!/bin/bash
# A blind player's flight with the real screen reader: Orca, speaking through
# speech-dispatcher into a private PulseAudio null sink, on a private Xvfb
# with the AT-SPI bus. orca_flight.py flies by keys (XTEST) until the lander
# lands, then reads Orca's debug log: what Orca said, line by line.
#   orca_flight.sh GAME [TRANSCRIPT]
# TRANSCRIPT, when given, receives Orca's spoken lines. Exits 77 (skipped)
# only when a tool is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3

if [ "${3:-}" != --inside ]; then
    . "$here"/scratch.sh
    require_tools Xvfb dbus-run-session orca speech-dispatcher pulseaudio pactl pacat "$launcher" "$python"
    "$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
    # Keys reach the game through Orca, which on a busy machine may hold them
    # back past the touchdown; the pilot then crashes and the flight says
    # nothing of the voice. One more flight is allowed, and a failed one is
    # printed whole. A voice that is wrong fails both.
    flights=0
    while :; do
        flights=$((flights + 1))
        work=$(mktemp -d)
        trap 'rm -rf "$work"' EXIT
        # Nothing of the player's or of anyone's Orca settings: all in $work.
        for d in home config runtime data cache orca; do mkdir -m 700 "$work/$d"; done
        # A beginner's record of 82 (with its check value) that the scripted
        # landing does not beat: no new-record dialog.
        printf '[VESK]\nHSFlag=8388695\nHSH=0\nHSHN=******\nHSL=82\nHSLN=Ace\nHSM=0\nHSMN=******\n' \
            >"$work/config/TAV.ini"
        HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data \
            XDG_CACHE_HOME=$work/cache timeout 240 dbus-run-session -- bash "$0" "$(realpath "$1")" "${2:-}" --inside "$work" \
            2> >(grep -v '^dbus-daemon' >&2)
        status=$?
        [ $status -eq 124 ] && echo "FAIL: the flight took longer than 240 s"
        rm -rf "$work"
        [ $status -eq 0 ] || [ $status -eq 77 ] || [ $flights -ge 2 ] || { echo "== flight $flights failed; once more"; continue; }
        exit $status
    done
fi

game=$1
transcript=$2
work=$4
. "$here"/scratch.sh
pids=()
trap stop_pids EXIT
fail() {
    echo "FAIL: $*"
    for log in game orca pulse; do echo "--- $log"; tail -n 20 "$work/$log.log" 2>/dev/null; done
    exit 1
}
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

start_xvfb 1024x768x24 || exit 1

# Speech has somewhere to go: without a sound server speech-dispatcher's
# output blocks, and Orca with it.
export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
mkdir -p "$PULSE_RUNTIME_PATH"
. "$here"/null_sink.sh
start_null_sink

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
sleep 1
# Orca starts speech-dispatcher itself, with this environment.
orca --user-prefs "$work/orca" --debug-file "$work/orca-debug.out" >"$work/orca.log" 2>&1 &
pids+=($!)
for _ in $(seq 150); do grep -q "SPEECH OUTPUT: 'Screen reader on" "$work/orca-debug.out" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT: 'Screen reader on" "$work/orca-debug.out" 2>/dev/null || fail "Orca did not start"

(cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)

"$python" "$here/orca_flight.py" "$work/orca-debug.out" "$transcript"
status=$?
[ -n "$transcript" ] && cp "$work/orca-debug.out" "$transcript.orca-debug"
[ $status -eq 0 ] || fail "the flight or what Orca said"
kill -0 $game_pid 2>/dev/null || fail "the game died"
echo "PASS"
