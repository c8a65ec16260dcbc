#!/bin/bash
# The voice switch against real speakers: a private PulseAudio server with a
# null sink, recorded while sound_switch_probe flies a flight that plays the
# clip. Three runs on one config directory:
#   1. voice on: the clip is heard, the module loaded; the exit writes the
#      records (the reference bytes);
#   2. M pressed: silence, no module; the records file keeps its bytes;
#   3. a restart: still off, silence, no module, the same records bytes.
#   sound_switch.sh PROBE CLIP.wav
# The probe runs from a copy beside the clip, as the game plays godspeed.wav
# from its own directory. Exits 77 (skipped) only when the audio tools are
# not installed.
set -u
probe=$1
clip=$2

. "$(dirname "$0")"/scratch.sh
require_tools pulseaudio pactl pacat parec sox timeout cmp

start_scratch
mkdir "$work/bin"
cp "$probe" "$work/bin/sound_switch_probe"
cp "$clip" "$work/bin/godspeed.wav"
probe=$work/bin/sound_switch_probe
fail() {
    echo "FAIL: $*"
    tail -n 20 "$work/pulse.log" 2>/dev/null
    exit 1
}

export HOME=$work/home XDG_RUNTIME_DIR=$work/xdg PULSE_RUNTIME_PATH=$work/pulse XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH"
export PULSE_SERVER=unix:$PULSE_RUNTIME_PATH/native QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

. "$(dirname "$0")/null_sink.sh"
start_null_sink

# run NAME [ARGS]: one probe run, recorded; prints the loudest 50 ms RMS.
run() {
    local name=$1
    shift
    parec --latency-msec=20 -d vesk_null.monitor --raw --format=s16le --rate=44100 --channels=2 \
        >"$work/$name.raw" 2>/dev/null &
    local rec=$!
    for _ in $(seq 100); do [ "$(stat -c %s "$work/$name.raw")" -ge 17640 ] && break; sleep 0.1; done
    timeout 60 "$probe" "$@" >"$work/$name.out" 2>"$work/$name.err" || fail "$name: the probe failed: $(cat "$work/$name.err")"
    sleep 0.3
    kill "$rec"
    wait "$rec" 2>/dev/null
    rms=$(sox -t raw -e signed -b 16 -r 44100 -c 2 "$work/$name.raw" -n stats 2>&1 | awk '/^RMS Pk dB/ { print $4 }')
    echo "$name: $(paste -sd' ' "$work/$name.out"), loudest RMS $rms dB"
}
loud() { awk -v r="$rms" 'BEGIN { exit !(r != "-inf" && r + 0 > -40) }'; }
records=$XDG_CONFIG_HOME/TAV.ini
preferences=$XDG_CONFIG_HOME/vesk/preferences.ini

run on
grep -qx 'voice=on' "$work/on.out" && grep -qx 'module_loaded=1' "$work/on.out" || fail "first run: $(cat "$work/on.out")"
loud || fail "with the voice on the clip was not heard"
[ -f "$records" ] || fail "the confirmed exit wrote no records"
cp "$records" "$work/records.reference"

run off --toggle
grep -qx 'voice=off' "$work/off.out" && grep -qx 'module_loaded=0' "$work/off.out" || fail "switched off: $(cat "$work/off.out")"
loud && fail "with the voice off the null sink heard something"
grep -qx 'sound=off' "$preferences" || fail "the choice was not saved: $(cat "$preferences")"
cmp "$records" "$work/records.reference" || fail "switching changed the records file"
grep -q 'sound' "$records" && fail "the choice leaked into the records file"

run restart
grep -qx 'voice=off' "$work/restart.out" && grep -qx 'module_loaded=0' "$work/restart.out" ||
    fail "after a restart: $(cat "$work/restart.out")"
loud && fail "after a restart the null sink heard something"
cmp "$records" "$work/records.reference" || fail "the restart changed the records file"
echo "PASS"
