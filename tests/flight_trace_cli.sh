#!/usr/bin/env bash
# Whole flights through the headless runner, and its refusal of bad arguments.
set -u
trace=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$trace" 0) || fail "level 0 exited $?"
[ "$(head -n1 <<<"$out")" = "tick,top,speed,over_range,fuel,fuel_gauge,monitor,speed_gauge,status,sound" ] || fail "header"
[ "$(grep -c '^[0-9]' <<<"$out")" = 118 ] || fail "level 0 tick lines"
[ "$(tail -n1 <<<"$out")" = "outcome,119,crash,unmeasurable,-" ] || fail "level 0 outcome: $(tail -n1 <<<"$out")"
[ "$(sed -n 2p <<<"$out")" = '1,2.00999999,100,1,250,100,0,100," Fast! Fast!",0' ] || fail "first tick: $(sed -n 2p <<<"$out")"

[ "$("$trace" 2 | tail -n1)" = "outcome,96,crash,unmeasurable,-" ] || fail "level 2 outcome"

# A long burn that lands: the outcome must carry the last tick's speed and
# the score 100 - 5 x speed rounded down, and the sound must start on the
# second Good tick.
out=$("$trace" 0 on@55 off@195) || fail "landing flight exited"
last=$(tail -n1 <<<"$out")
speed=$(tail -n2 <<<"$out" | head -n1 | cut -d, -f3)
want=$(awk -v s="$speed" 'BEGIN { printf "landing,%d,%d", int(s), int(100 - 5 * s) }')
case "$last" in "outcome,"*",$want") ;; *) fail "expected $want, got $last (speed $speed)" ;; esac
good2=$(grep '"   Good"' <<<"$out" | sed -n 2p)
[ "${good2##*,}" = 1 ] || fail "sound on the second Good tick: $good2"
[ "$(grep -c ',1$' <<<"$out")" = 1 ] || fail "sound only once in this flight"

# A crash after over-range ticks: the last tick measured its speed, so the
# outcome carries that speed rounded down rather than "unmeasurable".
out=$("$trace" 0 on@55 off@190) || fail "measured crash flight exited"
[ "$(tail -n1 <<<"$out")" = "outcome,197,crash,25,-" ] || fail "measured crash outcome: $(tail -n1 <<<"$out")"
lastTick=$(tail -n2 <<<"$out" | head -n1)
[ "$(cut -d, -f4 <<<"$lastTick")" = 0 ] || fail "last tick before the crash still over range: $lastTick"
[ "$(cut -d, -f3 <<<"$lastTick" | cut -d. -f1)" = 25 ] || fail "crash speed is not the last tick's: $lastTick"
grep -q '^[0-9]*,[^,]*,100,1,' <<<"$out" || fail "measured crash flight never over range"

# Presses written out of tick order are each flown at their tick, those at
# one tick in the order written: the same flight as the schedule in order,
# from the arguments and from a schedule file.
inOrder=$("$trace" 0 on@20 off@20 on@55 off@195)
[ "$("$trace" 0 on@55 off@195 on@20 off@20)" = "$inOrder" ] || fail "presses out of tick order"
[ "$(echo "0 on@55 on@20 off@195 off@20" | "$trace" --schedule -)" = "$inOrder" ] ||
    fail "presses out of tick order in a schedule file"

# The smallest play area the usage states: one tick takes the lander past the line.
out=$("$trace" --height 33 1) || fail "height 33 exited $?"
[ "$(tail -n1 <<<"$out")" = "outcome,2,crash,unmeasurable,-" ] || fail "height 33 outcome: $(tail -n1 <<<"$out")"

# --help: the usage on stdout, status 0, wherever it stands.
for args in "--help" "0 --help" "--schedule --help"; do
    # shellcheck disable=SC2086
    out=$("$trace" $args 2>/tmp/flight-trace-err.$$) || fail "'$args' exited $?"
    grep -q '^usage: flight-trace' <<<"$out" || fail "'$args' without usage on stdout"
    [ ! -s /tmp/flight-trace-err.$$ ] || fail "'$args' wrote on stderr"
done

# Control characters in a bad argument, file name or schedule file are shown
# escaped, never sent raw to the terminal.
esc=$'\e]0;owned\a\e[2J'
printf '0 on@1 %s\n' "$esc" >/tmp/flight-trace-file.$$
shown_escaped() {
    local args
    args=$(printf '%q ' "$@")
    "$trace" "$@" >/dev/null 2>/tmp/flight-trace-err.$$ && fail "bad $args accepted"
    LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' </tmp/flight-trace-err.$$) && fail "raw control characters for $args"
    grep -qF '\x1b]0;owned\x07\x1b[2J' /tmp/flight-trace-err.$$ ||
        fail "escape not shown for $args: $(cat -v /tmp/flight-trace-err.$$)"
}
shown_escaped 0 "on@$esc"
shown_escaped "$esc"
shown_escaped --schedule "/nonexistent/$esc"
shown_escaped --schedule /tmp/flight-trace-file.$$
rm -f /tmp/flight-trace-file.$$

# Bad arguments: status 2, a line and the usage on stderr, nothing on stdout.
for args in "3" "" "x" "0 on@0" "0 up@3" "0 on@" "0 on@-1" "--height 32 0" "--height abc 0" "--height"; do
    # shellcheck disable=SC2086
    stdout=$("$trace" $args 2>/tmp/flight-trace-err.$$)
    status=$?
    [ "$status" = 2 ] || fail "'$args' exited $status"
    [ -z "$stdout" ] || fail "'$args' printed on stdout"
    grep -q '^usage: flight-trace' /tmp/flight-trace-err.$$ || fail "'$args' without usage"
done
rm -f /tmp/flight-trace-err.$$
echo "flight-trace: all checks passed"
