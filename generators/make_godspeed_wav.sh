#!/usr/bin/env bash
# Makes assets/godspeed.wav: the moon base's "Godspeed" over a radio link,
# played while the descent speed is good.
#
# A short squelch tone, then the voice band-limited and compressed like a
# transmitter, then 0.2 s of silence because QSoundEffect cuts about the last
# 0.1 s of a clip. Deterministic: espeak-ng renders the same samples every run,
# and sox runs without dither (-D) in repeatable mode (-R).
# Needs the Debian packages espeak-ng and sox.
set -euo pipefail

out="${1:-$(dirname "$0")/../assets/godspeed.wav}"
rate=22050
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# A calm, slightly low male voice, a little slower than the default.
espeak-ng -v en-us+m3 -s 135 -p 38 -a 150 -w "$tmp/voice.wav" "Godspeed."

# Trim espeak's silence at both ends (a pass of its own, so the fade below
# knows the length), then the radio sound: a telephone-like band, hard
# compression so it stays level, and a touch of overdrive (whose DC the last
# high-pass takes out again).
sox -R -D "$tmp/voice.wav" "$tmp/trimmed.wav" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
sox -R -D "$tmp/trimmed.wav" -r "$rate" -c 1 -b 16 "$tmp/radio.wav" \
    highpass 350 highpass 350 lowpass 3000 lowpass 3000 \
    compand 0.005,0.15 -70,-70,-45,-20,-10,-8,0,-4 -2 \
    overdrive 4 highpass 250 gain -n -3 \
    fade t 0.01 0 0.03

# Squelch tone that opens the transmission, with a short gap after it.
sox -R -D -n -r "$rate" -c 1 -b 16 "$tmp/beep.wav" \
    synth 0.09 sine 1750 fade t 0.005 0.09 0.015 gain -14 pad 0 0.06

sox -R -D "$tmp/beep.wav" "$tmp/radio.wav" -b 16 "$out" pad 0 0.2
