# Sourced by the shell tests that start servers of their own.
#   require_tools TOOL...   skips the test (exit 77) unless all are installed
#   start_scratch           $work, a scratch directory, and pids, background
#                           processes; both are cleaned up when the test ends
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
