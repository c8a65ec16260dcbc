#!/bin/bash
# The way out of a refused records file, with the real game:
#   reset_records.sh GAME RECORDS_PROBE INSTANCE_PROBE
# - a records file edited by hand: the game shows its refusal (answered on a
#   private Xvfb), exits 1 and names the file and the remedy on stderr;
# - vesk --reset-records with no terminal and no --yes, answered "n" on a
#   terminal (a pty from script), or while a game runs: nothing changes,
#   and it says why;
# - vesk --reset-records --yes, or "y" on the terminal: the file is kept
#   aside byte for byte under the name it prints, and the game then starts
#   with the default table and shows its window.
# All of it in each language the game may speak, chosen as the window
# chooses it: the desktop's language, or the one picked from its menu.
# Exits 77 (skipped) when a tool is missing.
set -u

game=$1
probe=$2
instance_probe=$3
here=$(cd "$(dirname "$0")" && pwd)

. "$here"/scratch.sh
require_tools Xvfb python3 script cmp
start_scratch

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

python=/usr/bin/python3
[ -x $python ] || python=python3
x() { $python "$here/x11_control.py" "$@"; }

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
records=$XDG_CONFIG_HOME/TAV.ini
flights=$XDG_CONFIG_HOME/TAV-VESK-record-flights.txt

start_xvfb 1280x1024x24 || exit 1

# An English session's locale, made here when the system lacks it.
if ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$' && command -v localedef >/dev/null &&
    localedef -c -i en_US -f UTF-8 "$work/locales/en_US.UTF-8" >/dev/null 2>&1; then
    export LOCPATH=$work/locales
fi

# Each language: its name, the session's environment, the choice in the
# preferences file (if any), then words of its messages: no terminal, a game
# running, kept aside, no file, the question, the refusal, --help.
languages=(
    "Japanese|LC_ALL=C.UTF-8||確認を聞く端末がない|ゲームが動いています|vesk: 古い記録のファイルは、次の名前で残しました: |記録のファイルはありません|よろしいですか|チェック値に合わない|使い方: vesk"
    "English|LANGUAGE=en LANG=en_US.UTF-8||no terminal to ask on|the game is running|vesk: the old records file was kept as: |there is no records file|Go ahead?|does not match its check value|Usage: vesk"
    "English from the menu|LC_ALL=C.UTF-8|en|no terminal to ask on|the game is running|vesk: the old records file was kept as: |there is no records file|Go ahead?|does not match its check value|Usage: vesk"
    "Japanese from the menu|LANGUAGE=en LANG=en_US.UTF-8|ja|確認を聞く端末がない|ゲームが動いています|vesk: 古い記録のファイルは、次の名前で残しました: |記録のファイルはありません|よろしいですか|チェック値に合わない|使い方: vesk"
)

# A table the game wrote, then a score raised by hand: it fails its check.
tamper() {
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME"
    if [ -n "$chosen" ]; then
        mkdir -m 700 "$XDG_CONFIG_HOME/vesk"
        printf 'language=%s\n' "$chosen" >"$XDG_CONFIG_HOME/vesk/preferences.ini"
    fi
    QT_QPA_PLATFORM=offscreen "$probe" start record 0 50 OLD exit >/dev/null 2>&1
    sed -i 's/^HSL=50$/HSL=100/' "$records"
    grep -q '^HSL=100$' "$records" || { echo "FAIL: could not tamper with $records"; exit 1; }
    cp "$records" "$work/tampered.ini"
    # The flight of that record, which goes with it.
    printf 'vesk record flights\n0 --height 406 0 on@55 off@195\n' >"$flights"
    cp "$flights" "$work/flights.txt"
}
unchanged() {
    cmp -s "$records" "$work/tampered.ini" && cmp -s "$flights" "$work/flights.txt" &&
        [ -z "$(ls "$XDG_CONFIG_HOME" | grep -v -e '^TAV.ini$' -e '^vesk$' -e '^TAV-VESK-record-flights.txt$')" ]
}

for row in "${languages[@]}"; do
IFS='|' read -r language session chosen no_terminal running kept no_file question refusal usage <<<"$row"
unset LC_ALL LANG LANGUAGE
export $session
echo "--- $language ($session${chosen:+, chose $chosen})"

# 1. The refusal: the box, answered; exit 1; the file and the remedy on stderr.
tamper
"$game" >"$work/refused.out" 2>"$work/refused.err" &
game_pid=$!
pids+=($game_pid)
if x wait VESK 1 30 >/dev/null; then
    x key Return
else
    fail "no refusal box"
fi
for _ in $(seq 100); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
wait $game_pid
status=$?
[ $status -eq 1 ] && ok "refused: exit 1" || fail "refused: exit $status"
if grep -qF "$records" "$work/refused.err" && grep -qF 'vesk --reset-records' "$work/refused.err" &&
    grep -qF "$refusal" "$work/refused.err"; then
    ok "refused: stderr names the file and the remedy"
else
    fail "refused: stderr says: $(cat "$work/refused.err")"
fi
unchanged && ok "refused: nothing written" || fail "refused: the records changed"

# 2. No terminal and no --yes: nothing changes, and it says why.
timeout 30 "$game" --reset-records </dev/null >"$work/out" 2>"$work/err"
status=$?
[ $status -eq 1 ] && ok "no terminal: exit 1" || fail "no terminal: exit $status"
grep -q -- '--yes' "$work/err" && grep -qF "$no_terminal" "$work/err" && ok "no terminal: says why" ||
    fail "no terminal: said $(cat "$work/out" "$work/err")"
unchanged && ok "no terminal: nothing changed" || fail "no terminal: something changed: $(ls "$XDG_CONFIG_HOME")"

# 3. Asked on a terminal and answered n: nothing changes.
# timeout stays outside script: inside, under a shell that does not exec
# its last command (dash), timeout's own process group is not the
# terminal's foreground group, and the game's read stops on SIGTTIN.
printf 'n\n' | SHELL=/bin/sh timeout 30 script -q -e -c "'$game' --reset-records" /dev/null >"$work/out" 2>&1
status=$?
[ $status -eq 1 ] && ok "answered n: exit 1" || fail "answered n: exit $status"
grep -q '\[y/N\]' "$work/out" && grep -qF "$question" "$work/out" && ok "answered n: it asked" ||
    fail "answered n: no question: $(cat "$work/out")"
unchanged && ok "answered n: nothing changed" || fail "answered n: something changed"

# 4. A game running: nothing changes.
"$instance_probe" >"$work/instance.out" &
instance_pid=$!
pids+=($instance_pid)
for _ in $(seq 100); do [ -s "$work/instance.out" ] && break; sleep 0.1; done
timeout 30 "$game" --reset-records --yes </dev/null >"$work/out" 2>"$work/err"
status=$?
kill $instance_pid
wait $instance_pid 2>/dev/null
[ $status -eq 1 ] && grep -qF "$running" "$work/err" && ok "game running: refused, says why" ||
    fail "game running: exit $status, said $(cat "$work/out" "$work/err")"
unchanged && ok "game running: nothing changed" || fail "game running: something changed"

# 5. --yes: kept aside byte for byte where it says; then the game starts.
kept_aside() {
    local what=$1 aside
    aside=$(grep -F "$kept" "$work/out" | sed 's/.*: //')
    if [ -n "$aside" ] && [ "$(dirname "$aside")" = "$XDG_CONFIG_HOME" ] && cmp -s "$aside" "$work/tampered.ini" &&
        [ ! -e "$records" ]; then
        ok "$what: kept aside byte for byte as ${aside##*/}"
    else
        fail "$what: not kept aside whole: said $(cat "$work/out"), files $(ls "$XDG_CONFIG_HOME")"
    fi    # The record flights with them, else the menu offers flights of records gone.
    local flights_aside=("$flights".reset-*)
    if [ ! -e "$flights" ] && [ ${#flights_aside[@]} -eq 1 ] && cmp -s "${flights_aside[0]}" "$work/flights.txt" &&
        grep -qF "${flights_aside[0]}" "$work/out"; then
        ok "$what: the record flights kept aside with them as ${flights_aside[0]##*/}"
    else
        fail "$what: the record flights not kept aside: said $(cat "$work/out"), files $(ls "$XDG_CONFIG_HOME")"
    fi
}
timeout 30 "$game" --reset-records --yes </dev/null >"$work/out" 2>"$work/err"
status=$?
[ $status -eq 0 ] && ok "--yes: exit 0" || fail "--yes: exit $status: $(cat "$work/err")"
kept_aside "--yes"
got=$(QT_QPA_PLATFORM=offscreen "$probe" start 2>/dev/null)
[ "$got" = "start: run 0:****** 0:****** 0:******" ] && ok "--yes: the next start has the default table" ||
    fail "--yes: the next start: $got"
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
read -r _ _ _ width height < <(x wait VESK 1 30)
[ "${width:-0}x${height:-0}" = 638x517 ] && ok "--yes: the game starts and shows its window" ||
    fail "--yes: no game window (${width:-}x${height:-})"
kill $game_pid
wait $game_pid 2>/dev/null

# 6. Answered y on a terminal: the same.
tamper
printf 'y\n' | SHELL=/bin/sh timeout 30 script -q -e -c "'$game' --reset-records" /dev/null >"$work/out" 2>&1
status=$?
[ $status -eq 0 ] && ok "answered y: exit 0" || fail "answered y: exit $status: $(cat "$work/out")"
tr -d '\r' <"$work/out" >"$work/out.lf" && mv "$work/out.lf" "$work/out"
kept_aside "answered y"

# 6b. "yes" and "Y" are a yes as "y" is.
for answer in yes Y; do
    tamper
    printf '%s\n' "$answer" | SHELL=/bin/sh timeout 30 script -q -e -c "'$game' --reset-records" /dev/null >"$work/out" 2>&1
    status=$?
    [ $status -eq 0 ] && ok "answered $answer: exit 0" || fail "answered $answer: exit $status: $(cat "$work/out")"
    tr -d '\r' <"$work/out" >"$work/out.lf" && mv "$work/out.lf" "$work/out"
    kept_aside "answered $answer"
done

# 6c. Reset again at once (within the same second, as a rule): the first's
# files stay as they were and the second's take the next free names.
cp "$work/tampered.ini" "$records"
cp "$work/flights.txt" "$flights"
timeout 30 "$game" --reset-records --yes </dev/null >"$work/out" 2>&1
status=$?
asides=("$records".reset-*)
flights_asides=("$flights".reset-*)
if [ $status -eq 0 ] && [ ${#asides[@]} -eq 2 ] && [ ${#flights_asides[@]} -eq 2 ] &&
    cmp -s "${asides[0]}" "$work/tampered.ini" && cmp -s "${asides[1]}" "$work/tampered.ini" &&
    cmp -s "${flights_asides[0]}" "$work/flights.txt" && cmp -s "${flights_asides[1]}" "$work/flights.txt"; then
    ok "reset again at once: both kept aside, as ${asides[*]##*/}"
else
    fail "reset again at once: exit $status, said $(cat "$work/out"), files $(ls "$XDG_CONFIG_HOME")"
fi

# 7. Nothing to reset.
timeout 30 "$game" --reset-records --yes </dev/null >"$work/out" 2>&1
status=$?
[ $status -eq 0 ] && grep -qF "$no_file" "$work/out" && ok "no records file: says so, exit 0" ||
    fail "no records file: exit $status, said $(cat "$work/out")"

# 8. --help needs no display.
env -u DISPLAY timeout 30 "$game" --help >"$work/out" 2>&1
status=$?
[ $status -eq 0 ] && grep -q -- '--reset-records' "$work/out" && grep -q -- '--yes' "$work/out" &&
    grep -qF "$usage" "$work/out" && ok "--help: describes --reset-records and --yes" ||
    fail "--help: exit $status, said $(cat "$work/out")"
done

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "PASS"
