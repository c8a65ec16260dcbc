#!/bin/bash
# Plays the game the way a player does: a private X server (Xvfb) for the
# window, clicks and keys through XTEST, and a private PulseAudio server whose
# null sink is recorded, so what reaches the speakers can be checked.
#   play_game.sh GAME MODE [SHOT.png]
# MODE
#   look    the window only
#   sound   START, ON: the clip must sound
#   silent  START, ON, past the first Good ticks: nothing may sound
#   flight  START, ON, the clip, OFF, down to the touchdown message, OK
# Every mode ends with a close request answered Yes, and checks that the game
# exits 0 and that the exit wrote the seven records. The game runs from a
# scratch working directory with its own config and runtime directories.
# SHOT.png gets the window as it first shows. Exits 77 (skipped) when a tool
# is missing.
set -u

game=$1
mode=$2
shot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

. "$here"/scratch.sh
require_tools Xvfb xprop python3 pulseaudio pactl pacat parec sox import

start_scratch

fail() {
    echo "FAIL: $*"
    echo "--- game output"
    cat "$work/game.log" 2>/dev/null
    exit 1
}

# The system's Python: a version manager's shim can take seconds to start.
python=/usr/bin/python3
[ -x $python ] || python=python3
x() { $python "$here/x11_control.py" "$@"; }

# Everything the servers and the game look at stays in $work.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config PULSE_RUNTIME_PATH=$work/pulse
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$PULSE_RUNTIME_PATH" "$work/elsewhere"
chmod 700 "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH"
export PULSE_SERVER=unix:$PULSE_RUNTIME_PATH/native
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM

. "$here/null_sink.sh"
start_null_sink
parec --latency-msec=20 -d vesk_null.monitor --raw --format=s16le --rate=44100 --channels=2 \
    >"$work/rec.raw" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ "$(stat -c %s "$work/rec.raw")" -ge 17640 ] && break  # 0.1 s of audio
    sleep 0.1
done
[ "$(stat -c %s "$work/rec.raw")" -ge 17640 ] || fail "the null sink's monitor delivers no data"

# The loudest 50 ms of the recording so far, in dB (-inf for silence).
loudest() {
    sox -t raw -e signed -b 16 -r 44100 -c 2 "$work/rec.raw" -n stats 2>&1 | awk '/^RMS Pk dB/ { print $4 }'
}
sounded() { awk -v r="$(loudest)" 'BEGIN { exit !(r != "-inf" && r + 0 > -40) }'; }

# The X server picks a free display itself and names it when it is ready.
start_xvfb 1280x1024x24 || exit 1

(cd "$work/elsewhere" && exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!
read -r window _ _ _ height < <(x wait VESK 1 30) || fail "the game window did not show"
echo "window $window up; working directory $work/elsewhere"
# What a desktop matches against the menu entry's StartupWMClass.
echo "window class: $(xprop -id "$window" WM_CLASS | sed 's/^[^=]*= //')"
# The 638 x 495 face fills the window under the menu bar: buttons are placed
# from the window's bottom edge.
click() { x click "$window" "$1" $((height - $2)); }
start() { click 284 32; }
engine_on() { click 94 38; }
engine_off() { click 182 38; }

if [ -n "$shot" ]; then
    sleep 1
    import -window "$window" "$shot" || fail "no screenshot"
fi

# Timeouts are generous: on a busy machine the flight's ticks come late.
wait_for_sound() {
    for _ in $(seq 120); do
        sounded && return 0
        sleep 0.5
    done
    return 1
}

# Until the speed gauge's bottom shows green: the speed is Good.
wait_for_good() {
    local colour
    for _ in $(seq 120); do
        colour=$(x pixel "$window" 543 $((height - 100)))
        [ "$colour" = "#00ff00" ] && return 0
        sleep 0.5
    done
    echo "speed gauge: $colour"
    return 1
}

case $mode in
    look) ;;
    sound)
        start
        engine_on
        wait_for_sound || fail "the clip did not sound (loudest $(loudest) dB)"
        echo "the clip sounded: loudest 50 ms at $(loudest) dB"
        ;;
    silent)
        start
        engine_on
        wait_for_good || fail "the speed never became Good"
        # The clip would start on the next Good tick.
        sleep 4
        sounded && fail "something sounded (loudest $(loudest) dB)"
        kill -0 $game_pid 2>/dev/null || fail "the game died"
        echo "the speed is Good and nothing sounded; the game flies on"
        ;;
    flight)
        start
        engine_on
        wait_for_sound || fail "the clip did not sound (loudest $(loudest) dB)"
        echo "the clip sounded: loudest 50 ms at $(loudest) dB"
        engine_off
        # Falling from near the top with the engine off: a crash some 16 s later.
        x wait VESK 2 120 >/dev/null || fail "no touchdown message"
        echo "touchdown message shown"
        x key Return
        x wait VESK 1 10 >/dev/null || fail "the touchdown message did not close"
        ;;
    *)
        echo "usage: play_game.sh GAME look|sound|silent|flight [SHOT.png]" >&2
        exit 2
        ;;
esac

# A close request, as the close box makes, answered Yes.
close_and_confirm "$window" "$game_pid"
status=$?
[ $status -eq 0 ] || fail "the game exited $status"
records=$(grep -c -E '^(HSL|HSM|HSH|HSFlag|HSLN|HSMN|HSHN)=' "$XDG_CONFIG_HOME/TAV.ini" 2>/dev/null)
[ "$records" = 7 ] && grep -qx '\[VESK\]' "$XDG_CONFIG_HOME/TAV.ini" || fail "the exit did not write the records"
echo "exit status 0, records written"
echo "PASS"
