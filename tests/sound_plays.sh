#!/bin/bash
# The flight's sound really reaches the speakers: a private PulseAudio server
# with a null sink, whose monitor is recorded while play_sound_probe plays the
# clip through the game's sound module. Then the same probe with no server at all must
# finish quietly.
#   sound_plays.sh PROBE CLIP.wav
# CLIP.wav is used when it exists, otherwise a generated tone. Exits 77
# (skipped) only when the audio tools are not installed.
set -u

probe=$1
clip=$2

. "$(dirname "$0")"/scratch.sh
require_tools pulseaudio pactl pacat parec sox soxi timeout

start_scratch

fail() {
    echo "FAIL: $*"
    echo "--- pulseaudio log"
    tail -n 20 "$work/pulse.log" 2>/dev/null
    exit 1
}

# Everything the server and its clients look at stays in $work, so a
# desktop's own sound server is neither used nor disturbed.
export HOME=$work/home XDG_RUNTIME_DIR=$work/xdg PULSE_RUNTIME_PATH=$work/pulse
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH"
chmod 700 "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH"
export PULSE_SERVER=unix:$PULSE_RUNTIME_PATH/native
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

if [ ! -f "$clip" ]; then
    echo "no $clip; playing a generated tone"
    clip=$work/tone.wav
    sox -n -r 22050 -c 1 -b 16 "$clip" synth 0.6 sine 660 vol 0.5 || fail "sox could not make a tone"
fi
clip_ms=$(soxi -D "$clip" | awk '{ printf "%d", $1 * 1000 }')

. "$(dirname "$0")/null_sink.sh"
start_null_sink
parec --latency-msec=20 -d vesk_null.monitor --raw --format=s16le --rate=44100 --channels=2 \
    >"$work/rec.raw" 2>>"$work/clients.log" &
parec_pid=$!
pids+=($parec_pid)
for _ in $(seq 100); do
    [ "$(stat -c %s "$work/rec.raw")" -ge 17640 ] && break  # 0.1 s of audio
    sleep 0.1
done
[ "$(stat -c %s "$work/rec.raw")" -ge 17640 ] || fail "the null sink's monitor delivers no data"

# Played once: the first Play of a file, which also loads it, must sound.
timeout 60 "$probe" "$clip" 1 $((clip_ms + 700)) >"$work/probe.out" 2>"$work/probe.err" ||
    fail "play_sound_probe failed: $(cat "$work/probe.out" "$work/probe.err")"
sleep 0.3
kill "$parec_pid"
wait "$parec_pid" 2>/dev/null
cat "$work/probe.out"

stats=$(sox -t raw -e signed -b 16 -r 44100 -c 2 "$work/rec.raw" -n stats 2>&1)
rms_peak=$(awk '/^RMS Pk dB/ { print $4 }' <<<"$stats")
peak=$(awk '/^Pk lev dB/ { print $4 }' <<<"$stats")
echo "recorded: peak $peak dB, loudest 50 ms RMS $rms_peak dB"
awk -v r="$rms_peak" 'BEGIN { exit !(r != "-inf" && r + 0 > -40) }' ||
    fail "the recording is silent (loudest RMS $rms_peak dB)"

# Repeated plays, as every 30th Good tick does: only the figures are of interest.
timeout 60 "$probe" "$clip" 3 $((clip_ms + 300)) >"$work/again.out" 2>&1 ||
    fail "repeated plays failed: $(cat "$work/again.out")"
grep '_ms' "$work/again.out" | sed 's/^/repeated: /'

# No sound server: Play still returns and the program ends normally.
PULSE_SERVER=unix:$work/no-such-server timeout 60 "$probe" "$clip" 1 300 >"$work/none.out" 2>&1 ||
    fail "without a sound server the probe failed: $(cat "$work/none.out")"
grep '_ms' "$work/none.out" | sed 's/^/no server: /'
echo "PASS"
