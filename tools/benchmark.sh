#!/usr/bin/env bash
# Speed and memory benchmark: the game against a bare Qt window of the same
# shape, under one private Xvfb. Run on demand; it is not a test and passes
# or fails nothing, it prints figures.
#
# Usage: tools/benchmark.sh [BUILD_DIR] [RUNS] [VOICE]
#        (defaults: build-bench, 15, on; VOICE off starts the game with its
#        voice switched off, as a player's preferences would)
#
# Builds vesk, bare-window, tick-bench and first-frame with
# -DVESK_BENCHMARKS=ON into BUILD_DIR, then prints side by side the medians
# over RUNS runs each (bare and game runs alternate, after one discarded
# warm-up run of each; on a shared two-core machine a single start varies by
# a fifth, so fewer than 15 runs leave the ratio's second decimal to chance)
# of:
#   - start to first frame: first-frame (tools/bench) connects to the
#     display, then forks and execs the program and polls the X server every
#     1 ms: the top-level windows' WM_NAME until the one titled "VESK" (or
#     "bare-window") is viewable, then eight full-width one-pixel rows of it
#     until one shows a colour other than the root's. Xvfb runs with a black
#     root (-br) and a Qt window has no background of its own, so until Qt
#     has flushed its first frame the window shows plain black; Qt flushes
#     the whole window at once. The figure is when that look returned. It is
#     late by at most the printed resolution, the span from the start of the
#     last blank look to the end of the first painted one: a look costs
#     about 0.3 ms, but the X server answers nothing while it works through
#     the program's first frame, so here the span is typically 10-25 ms and
#     the frame is complete on the server at the time given. Both programs
#     are timed the same way, so their ratio is the fairer figure.
#   - peak memory: VmHWM from /proc/PID/status one second after that frame.
#     first-frame then watches one more second (the program's CPU time and
#     context switches, all threads: both should be nil with no timer
#     running) and ends it with SIGTERM, which writes no records.
# and the figures of tick-bench: CPU time of a flight tick in the real window
# (step and repaint, on the same Xvfb), and the idle check.
#
# Each run gets a fresh XDG_CONFIG_HOME and XDG_RUNTIME_DIR, so the player's
# records and the single-instance lock are never seen nor touched; the game
# is given no option and no variable of its own.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-bench}
runs=${2:-15}
case $build in /*) ;; *) build=$root/$build ;; esac
voice=${3:-on}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "benchmark: RUNS must be a positive number" >&2; exit 2; }
[[ $voice == on || $voice == off ]] || { echo "benchmark: VOICE must be on or off" >&2; exit 2; }

# Everything here beyond a shell: the build tools and the X server. Xlib's
# headers, which first-frame needs, come with qt6-base-dev.
missing=()
for tool in cmake c++ Xvfb awk sort; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "benchmark: missing ${missing[*]}; install: apt-get install cmake g++ xvfb gawk coreutils" >&2
    exit 1
fi
if [ ! -e /usr/include/X11/Xlib.h ]; then
    echo "benchmark: missing Xlib headers; install: apt-get install libx11-dev" >&2
    exit 1
fi

echo "== building into $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESK_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target vesk bare-window tick-bench first-frame verify-bench >/dev/null
game=$(head -n1 "$build/tools/bench/vesk-path.txt")
bare=$build/tools/bench/bare-window
ticker=$build/tools/bench/tick-bench
watch=$build/tools/bench/first-frame

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given fd.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || { echo "benchmark: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
DISPLAY=:$(head -n1 "$scratch/display")
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# One cache for all runs (warmed by the discarded first runs), not the user's.
export XDG_CACHE_HOME=$scratch/cache
mkdir -p "$XDG_CACHE_HOME"
echo "== display $DISPLAY, $runs runs each, the game's voice $voice"

# run NAME TITLE PROGRAM: one watched start; appends its key=value line to
# $scratch/NAME.runs.
n=0
run() {
    local name=$1 title=$2 program=$3
    n=$((n + 1))
    local home=$scratch/run$n
    mkdir "$home"
    mkdir -m 700 "$home/config" "$home/runtime"
    if [ "$voice" = off ]; then
        mkdir "$home/config/vesk"
        echo "sound=off" >"$home/config/vesk/preferences.ini"
    fi
    local line
    if ! line=$(XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime \
                "$watch" "$title" 1000 "$program" 2>"$home/stderr"); then
        echo "benchmark: $name run failed:" >&2
        cat "$home/stderr" >&2
        exit 1
    fi
    echo "$line" >>"$scratch/$name.runs"
    printf '  %-12s %s\n' "$name" "$line"
}

# The first start of each fills the page cache and the font cache.
run warmup-bare bare-window "$bare"
run warmup-vesk VESK "$game"
for _ in $(seq "$runs"); do
    run bare bare-window "$bare"
    run vesk VESK "$game"
done

# median NAME KEY: median of KEY over the runs of NAME.
median() {
    sed -n "s/.*\\b$2=\\([-0-9.]*\\).*/\\1/p" "$scratch/$1.runs" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# lowest NAME KEY: the smallest KEY over the runs of NAME.
lowest() {
    sed -n "s/.*\\b$2=\\([-0-9.]*\\).*/\\1/p" "$scratch/$1.runs" | sort -g | head -n1
}

echo "== tick-bench (3 runs)"
for i in 1 2 3; do
    home=$scratch/tick$i
    mkdir "$home"
    mkdir -m 700 "$home/config" "$home/runtime"
    if ! XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime "$ticker" 5000 >"$home/out" 2>"$home/err"; then
        echo "benchmark: tick-bench run $i reported a failed check:" >&2
        cat "$home/out" "$home/err" >&2
    fi
    sed -n 's/^\(tick_median_us\|tick_p95_us\|tick_max_us\)=\([0-9.]*\).*/\1=\2/p' "$home/out" | paste -sd' ' |
        sed 's/^/  /'
    sed -n 's/^\(tick_median_us\|tick_p95_us\)=\([0-9.]*\).*/\1=\2/p' "$home/out" | paste -sd' ' >>"$scratch/tick.runs"
done
echo "  last run in full:"
sed 's/^/    /' "$scratch/tick3/out"

# The record flights proved at start-up: part of the start-up, before the
# window is shown; medians over 2000 runs of the three demo landings.
verify_line=$("$build/tools/bench/verify-bench" 2000)
echo "== verify-bench: $verify_line"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "within" : "OVER" }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

bare_frame=$(median bare frame_ms)
vesk_frame=$(median vesk frame_ms)
bare_hwm=$(median bare hwm_kib)
vesk_hwm=$(median vesk hwm_kib)
frame_ratio=$(ratio "$vesk_frame" "$bare_frame")
hwm_ratio=$(ratio "$vesk_hwm" "$bare_hwm")
tick_median=$(median tick tick_median_us)
tick_p95=$(median tick tick_p95_us)

echo
echo "== medians over $runs runs (Xvfb $DISPLAY, $(nproc) CPUs)"
printf '%-28s %12s %12s %8s   %s\n' "" bare-window vesk ratio "target"
printf '%-28s %12s %12s %8s   %s\n' "start to first frame (ms)" "$bare_frame" "$vesk_frame" "${frame_ratio}x" \
    "<= 1.15x: $(verdict "$frame_ratio" 1.15)"
printf '%-28s %12s %12s %8s   %s\n' "peak memory VmHWM (MiB)" "$(mib "$bare_hwm")" "$(mib "$vesk_hwm")" "${hwm_ratio}x" \
    "<= 1.30x: $(verdict "$hwm_ratio" 1.3)"
printf '%-28s %12s %12s\n' "  fastest run (ms)" "$(lowest bare frame_ms)" "$(lowest vesk frame_ms)"
printf '%-28s %12s %12s %8s   %s\n' "  record check, 3 levels (us)" "" \
    "$(sed -n 's/.*verify_median_us=\([0-9.]*\).*/\1/p' <<<"$verify_line")" "" \
    "< 2000 us: $(verdict "$(sed -n 's/.*verify_median_us=\([0-9.]*\).*/\1/p' <<<"$verify_line")" 1999.999)"
printf '%-28s %12s %12s\n' "  window viewable (ms)" "$(median bare mapped_ms)" "$(median vesk mapped_ms)"
printf '%-28s %12s %12s\n' "  frame resolution (ms)" "$(median bare resolution_ms)" "$(median vesk resolution_ms)"
printf '%-28s %12s %12s\n' "  CPU, whole run (ms)" "$(median bare cpu_ms)" "$(median vesk cpu_ms)"
printf '%-28s %12s %12s\n' "  RSS at frame + 1 s (MiB)" "$(mib "$(median bare rss_kib)")" "$(mib "$(median vesk rss_kib)")"
printf '%-28s %12s %12s\n' "idle after start: CPU (ms/s)" "$(median bare idle_cpu_ms)" "$(median vesk idle_cpu_ms)"
printf '%-28s %12s %12s\n' "idle after start: wakeups/s" "$(median bare idle_wakeups)" "$(median vesk idle_wakeups)"
printf '%-28s %12s %12s %8s   %s\n' "flight tick CPU median (us)" "" "$tick_median" "" \
    "<= 150 us: $(verdict "$tick_median" 150)"
printf '%-28s %12s %12s %8s   %s\n' "flight tick CPU p95 (us)" "" "$tick_p95" "" \
    "< 1000 us: $(verdict "$tick_p95" 999.999)"
printf '%-28s %12s %12s\n' "idle after touchdown: timers" "" \
    "$(sed -n 's/^idle_running_window_timers=//p' "$scratch/tick3/out")"
printf '%-28s %12s %12s\n' "  timer events in 1 s" "" \
    "$(sed -n 's/^idle_timer_events=\([0-9]*\).*/\1/p' "$scratch/tick3/out")"
printf '%-28s %12s %12s\n' "  CPU in 1 s (us)" "" \
    "$(sed -n 's/^idle_cpu_us=\([0-9]*\).*/\1/p' "$scratch/tick3/out")"
