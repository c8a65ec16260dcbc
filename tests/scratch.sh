# Sourced by the shell tests that start servers of their own.
#   require_tools TOOL...   skips the test (exit 77) unless all are installed
#   start_scratch           $work, a scratch directory, and pids, background
#                           processes; both are cleaned up when the test ends
#   stop_pids               stops $pids, the last started first
#   start_xvfb SIZE         a private X server (SIZE like 1024x768x24) among
#                           $pids, its log in $work; exports DISPLAY, or says
#                           why it did not start and returns 1
require_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

start_scratch() {
    work=$(mktemp -d)
    pids=()
    trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT
}

stop_pids() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
}

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; return 1; }
    export DISPLAY=:$(head -n 1 "$work/display")
}

# A close request on WINDOW, as the close box makes, answered Yes; the game
# GAME_PID must then end. Uses the caller's x (x11_control.py) and fail.
close_and_confirm() {
    local window=$1 game_pid=$2
    x close "$window"
    x wait VESK 2 30 >/dev/null || fail "no exit question"
    x key Return
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not end after Yes"
    wait "$game_pid"
}
