#!/usr/bin/env bash
# best-landing under real memory and time limits: its own state table full, and a
# process limit (ulimit -v) tighter than that table's budget. Either way it
# stops cleanly: status 0, the best landing found so far (which flight-trace
# flies to the same score), verdict "best found, not proven".
set -u
best=$1
trace=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

stops_cleanly() {  # kilobytes, reason, best-landing's arguments...
    local kilobytes=$1 reason=$2 out status score schedule
    shift 2
    out=$(ulimit -v "$kilobytes" && "$best" "$@" 2>&1)
    status=$?
    [ "$status" = 0 ] || fail "'$*' under ulimit -v $kilobytes exited $status: $out"
    grep -q "^verdict: best found, not proven ($reason" <<<"$out" || fail "'$*' verdict: $out"
    score=$(sed -n 's/^score: \([0-9]*\)$/\1/p' <<<"$out")
    [ -n "$score" ] || fail "'$*' under ulimit -v $kilobytes kept no landing: $out"
    schedule=$(sed -n 's/^schedule: //p' <<<"$out")
    # shellcheck disable=SC2086
    [ "$("$trace" $schedule | tail -n1 | cut -d, -f5)" = "$score" ] || fail "'$*': schedule does not score $score"
}

# A 10 MB table fills within seconds at the advanced level.
stops_cleanly 400000 "memory full: 10 MB" --memory 10 2
# The default table (1000 MB) would outgrow a 100 MB process.
stops_cleanly 100000 "memory refused" 2
# --time: the advanced level's search takes minutes; given a second it
# stops then, says so, and keeps the best landing found.
started=$(date +%s)
stops_cleanly 4000000 "time limit of 1 s reached" --time 1 2
[ $(($(date +%s) - started)) -lt 30 ] || fail "--time 1 ran $(($(date +%s) - started)) s"
echo "best-landing under memory and time limits: all checks passed"
