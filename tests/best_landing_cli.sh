#!/usr/bin/env bash
# best-landing's output on a play area too small to land on, its refusal of
# bad arguments, and flight-trace reading a schedule from a file.
set -u
best=$1
trace=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$best" --height 40 0) || fail "height 40 exited $?"
grep -qx 'score: none (no schedule lands)' <<<"$out" || fail "no landing expected: $out"
grep -qx 'verdict: proven best (every distinct state searched)' <<<"$out" || fail "verdict: $out"

# The smallest play area the usage states.
out=$("$best" --height 33 2) || fail "height 33 exited $?"
grep -qx 'score: none (no schedule lands)' <<<"$out" || fail "height 33: $out"
grep -qx 'verdict: proven best (every distinct state searched)' <<<"$out" || fail "height 33 verdict: $out"

# --help: the usage on stdout, status 0, wherever it stands.
for args in "--help" "0 --help" "--height 406 --help"; do
    # shellcheck disable=SC2086
    out=$("$best" $args 2>/tmp/best-landing-err.$$) || fail "best-landing '$args' exited $?"
    grep -q '^usage: best-landing' <<<"$out" || fail "best-landing '$args' without usage on stdout"
    [ ! -s /tmp/best-landing-err.$$ ] || fail "best-landing '$args' wrote on stderr"
done

# An unexpected argument is quoted with its control characters escaped.
"$best" $'0\e[2J' >/dev/null 2>/tmp/best-landing-err.$$ && fail "control characters accepted"
LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' </tmp/best-landing-err.$$) && fail "raw control characters echoed"
grep -qF "'0\x1b[2J'" /tmp/best-landing-err.$$ || fail "argument not shown: $(cat -v /tmp/best-landing-err.$$)"

for args in "" "3" "x" "0 1" "--height 32 0" "--height 0" "--time 0 0" "--time" "--height abc 1" "--bogus 0"; do
    # shellcheck disable=SC2086
    stdout=$("$best" $args 2>/tmp/best-landing-err.$$)
    status=$?
    [ "$status" = 2 ] || fail "best-landing '$args' exited $status"
    [ -z "$stdout" ] || fail "best-landing '$args' printed on stdout"
    grep -q '^usage: best-landing' /tmp/best-landing-err.$$ || fail "best-landing '$args' without usage"
done

# The text form from a file (and stdin) flies like the same arguments.
printf -- '--height 406 0 on@55 off@195\n' >/tmp/flight-trace-schedule.$$
[ "$("$trace" --schedule /tmp/flight-trace-schedule.$$)" = "$("$trace" 0 on@55 off@195)" ] || fail "--schedule FILE"
[ "$("$trace" --schedule - </tmp/flight-trace-schedule.$$ | tail -n1)" = "$("$trace" 0 on@55 off@195 | tail -n1)" ] ||
    fail "--schedule -"
printf -- '0 on@x\n' >/tmp/flight-trace-schedule.$$
for args in "--schedule" "--schedule /nonexistent/file" "--schedule /tmp/flight-trace-schedule.$$" "--schedule - 0"; do
    # shellcheck disable=SC2086
    stdout=$("$trace" $args 2>/tmp/best-landing-err.$$ </dev/null)
    status=$?
    [ "$status" = 2 ] || fail "flight-trace '$args' exited $status"
    [ -z "$stdout" ] || fail "flight-trace '$args' printed on stdout"
    grep -q '^usage: flight-trace' /tmp/best-landing-err.$$ || fail "flight-trace '$args' without usage"
done
rm -f /tmp/best-landing-err.$$ /tmp/flight-trace-schedule.$$
echo "best-landing and flight-trace --schedule: all checks passed"
