# Sourced by the sound tests: a private PulseAudio server with one null sink,
# vesk_null, whose monitor the caller records. Expects $work, the pids array,
# fail and PULSE_RUNTIME_PATH/PULSE_SERVER set up by the caller.
#
# --system=no and --disallow-exit let it run as root, as CI containers do;
# shared memory stays off because containers often lack a usable /dev/shm.
# The monitor delivers nothing for a while after it opens, so a silent stream
# keeps the sink running and a recording counts once data flows.
start_null_sink() {
    pulseaudio -n --daemonize=no --system=no --disallow-exit --exit-idle-time=-1 \
        --use-pid-file=no --disable-shm=yes --log-target=stderr \
        -L "module-null-sink sink_name=vesk_null rate=44100 channels=2" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$PULSE_RUNTIME_PATH/native" \
        >"$work/pulse.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || fail "the private PulseAudio server did not start"
    pacat --playback --raw --format=s16le --rate=44100 --channels=2 /dev/zero 2>>"$work/clients.log" &
    pids+=($!)
}
