#!/usr/bin/env bash
# Every way into the game is as careful with the player's files as the game:
#   entry_points.sh GAME WINDOW_PROBE
# - a FIFO, or a 200 MB file, as TAV.ini: --help answers at once without
#   opening it, and --reset-records --yes keeps it aside and says where;
# - a game started while --reset-records waits at its question plays, and
#   the reset, answered once the game is gone, goes ahead;
# - a relative HOME and no XDG_CONFIG_HOME: a flight writes no file
#   anywhere (there is no place for the player's files).
set -u
trap "" PIPE  # an answer to a reset that has ended
game=$(readlink -f "$1")
window_probe=$(readlink -f "$2")
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

setup() {
    case_dir=$(mktemp -d "$work/case.XXXXXX")
    cfg=$case_dir/config
    mkdir -p "$cfg" "$case_dir/home"
    mkdir -m 700 "$case_dir/run"
}
in_case() {
    env -u LANGUAGE -u LANG LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$cfg" \
        XDG_RUNTIME_DIR="$case_dir/run" HOME="$case_dir/home" XDG_CACHE_HOME="$case_dir/home/.cache" "$@"
}

# 1. TAV.ini a FIFO (nobody writes to it) or far larger than any records file.
for kind in fifo large; do
    setup
    records=$cfg/TAV.ini
    if [ $kind = fifo ]; then mkfifo "$records"; else { echo '[VESK]'; yes 'HSLN=padding' 2>/dev/null; } | head -c 200M >"$records"; fi
    start=$(date +%s%N)
    in_case timeout 10 /usr/bin/time -o "$case_dir/kb" -f %M "$game" --help >"$case_dir/out" 2>&1
    status=$?
    took=$((($(date +%s%N) - start) / 1000000))
    kb=$(tail -n 1 "$case_dir/kb" 2>/dev/null)
    # The game itself starts in under 100 MB; reading the file took 430.
    if [ $status -eq 0 ] && [ $took -lt 3000 ] && [ "${kb:-999999}" -lt 100000 ] && grep -qF "$records" "$case_dir/out"; then
        ok "TAV.ini a $kind: --help in ${took} ms and $((kb / 1024)) MB, naming the file"
    else
        fail "TAV.ini a $kind: --help exit $status in ${took} ms, ${kb:-?} kB: $(head -c 300 "$case_dir/out")"
    fi
    in_case timeout 10 "$game" --reset-records --yes </dev/null >"$case_dir/out" 2>&1
    status=$?
    aside=$(sed -n 's/^vesk: 古い記録のファイルは、次の名前で残しました: //p' "$case_dir/out")
    if [ $status -eq 0 ] && [ -n "$aside" ] && [ ! -e "$records" ] &&
        if [ $kind = fifo ]; then [ -p "$aside" ]; else [ "$(stat -c %s "$aside")" = 209715200 ]; fi; then
        ok "TAV.ini a $kind: --reset-records --yes kept it aside as ${aside##*/}"
    else
        fail "TAV.ini a $kind: --reset-records --yes exit $status: $(head -c 300 "$case_dir/out"); $(ls -A "$cfg")"
    fi
done

# 2. A game started while the reset waits at its question on a terminal.
if command -v script >/dev/null; then
    setup
    echo '[VESK]' >"$cfg/TAV.ini"
    mkfifo "$case_dir/answer"
    # timeout outside script, as in reset_records.sh.
    SHELL=/bin/sh in_case timeout 60 script -q -e -c "'$game' --reset-records" /dev/null \
        <"$case_dir/answer" >"$case_dir/reset.out" 2>&1 &
    reset_pid=$!
    pids+=($reset_pid)
    exec 4>"$case_dir/answer"
    for _ in $(seq 100); do grep -q '\[y/N\]' "$case_dir/reset.out" && break; sleep 0.1; done
    grep -q '\[y/N\]' "$case_dir/reset.out" || fail "the reset did not ask: $(cat "$case_dir/reset.out")"
    got=$(in_case timeout 20 "$window_probe" 2>/dev/null | tail -n 1)
    [ "$got" = 'window shown, voice on' ] && ok "a start while the reset asks: the game plays" ||
        fail "a start while the reset asks: '$got'"
    echo y >&4
    exec 4>&-
    wait $reset_pid
    status=$?
    [ $status -eq 0 ] && [ ! -e "$cfg/TAV.ini" ] && ok "the reset, answered after that game ended: done" ||
        fail "the reset, answered after the game: exit $status: $(tr -d '\r' <"$case_dir/reset.out")"
else
    fail "no script(1) for a terminal"
fi

# 3. HOME relative, no XDG_CONFIG_HOME: nothing written, not even the log.
setup
(cd "$case_dir" && env -u XDG_CONFIG_HOME HOME=relhome QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$case_dir/run" \
    timeout 20 "$window_probe" fly >"$case_dir/out" 2>/dev/null)
if grep -q '^fly: touchdown$' "$case_dir/out" && [ ! -e "$case_dir/relhome" ]; then
    ok "a relative HOME: a flight writes nothing"
else
    fail "a relative HOME: $(cat "$case_dir/out"); written: $(cd "$case_dir" && find relhome 2>/dev/null | tr '\n' ' ')"
fi

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo PASS
