#!/bin/bash
# The game as a player meets it on a desktop: a private X server (Xvfb) run
# by a real window manager (openbox), keys held and clicks made through
# XTEST, so the X server's own key repeat and the window manager's focus
# come into play.
#   window_manager_play.sh GAME CASE
# CASE
#   held-space         Space held from before a touchdown through 1 s after it:
#                      the result box stays open, after the release too, and
#                      a fresh Enter closes it
#   held-space-reader  the same with a screen reader's bus (AT-SPI) listening,
#                      where Qt often misses that a release and a press of the
#                      X server's repeat belong together
#   arrow-in-flight    a click on 初級, Enter, and ↓ during the flight: the
#                      level and the fuel stay (the fuel gauge stays full)
#   focus-away         Space held in a flight, another program's window takes
#                      the keyboard, Space let go there, the game's window
#                      back: the engine is off and the fuel no longer falls
#   second-start       the game minimised, a second start exits 0 without a
#                      word, and the window manager reports the game's window
#                      shown and active again
#   second-start-replay  vesk --replay to the running game: a malformed
#                      schedule is refused on the terminal with status 2; a
#                      good one is flown there (its engine drains the fuel
#                      gauge); during a flight the game asks first, and No
#                      keeps the flight, Yes (asked while paused) replays; a game that does not
#                      answer is named on the terminal
#   restart-place      the window moved, the game quit and started again: it
#                      opens where it was; a place kept for a screen that is
#                      gone opens wholly on the screen there is
# The game runs from a scratch directory with its own config and runtime
# directories. Exits 77 (skipped) when a tool is missing.
set -u

game=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher

. "$here"/scratch.sh
require_tools Xvfb xprop openbox python3

if [ "$case_name" = held-space-reader ] && [ "${3:-}" != --inside ]; then
    require_tools dbus-run-session "$launcher"
    exec timeout 300 dbus-run-session -- bash "$0" "$game" "$case_name" --inside
fi

start_scratch

fail() {
    echo "FAIL: $*"
    echo "--- game output"
    cat "$work/game.log" 2>/dev/null
    exit 1
}

python=/usr/bin/python3
[ -x $python ] || python=python3
x() { $python "$here/x11_control.py" "$@"; }

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
[ "${3:-}" = --inside ] || unset DBUS_SESSION_BUS_ADDRESS

start_xvfb 1280x1024x24 || exit 1

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start: $(cat "$work/openbox.log")"

if [ "${3:-}" = --inside ]; then
    "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
    pids+=($!)
    sleep 1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi

start_game() {
    (cd "$work" && exec "$game") >>"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=($game_pid)
    read -r window _ _ _ height < <(x wait VESK 1 30) || fail "the game window did not show"
}
# The 638 x 495 face fills the window under the menu bar: places are given
# from the window's bottom edge.
click() { x click "$window" "$1" $((height - $2)); }
count_boxes() { x windows VESK | wc -l; }

case $case_name in
    held-space | held-space-reader)
        start_game
        click 284 32  # START
        # Some 100 ticks into the free fall: any press from tick 56 on
        # crashes within 20 ticks; an earlier one lands or crashes later.
        sleep 10
        x down space
        x wait VESK 2 120 >/dev/null || { x up space; fail "no result box"; }
        sleep 1
        [ "$(count_boxes)" = 2 ] || { x up space; fail "the result box closed while Space was held"; }
        x up space
        sleep 0.5
        [ "$(count_boxes)" = 2 ] || fail "the result box closed when Space was let go"
        echo "the result box stayed open through Space held and let go"
        x key Return
        x wait VESK 1 10 >/dev/null || fail "a fresh Enter did not close the result box"
        ;;
    focus-away)
        start_game
        # The blue of the fuel gauge's column, from its top to its bottom.
        fuel() { x count "$window" 405 $((height - 218)) $((height - 96)) "#0000ff"; }
        click 284 32  # START
        sleep 0.5
        # A long burn first, so the fall after it outlasts the rest of the
        # case however slowly a loaded machine runs it (some 14 s).
        x down space
        sleep 6
        burning=$(fuel)
        sleep 0.5
        [ "$(fuel)" -lt "$burning" ] || fail "Space held did not burn: fuel $burning, then $(fuel)"
        $python "$here/x11_control.py" other elsewhere &  # its own pid, for the clean-up
        pids+=($!)
        read -r other _ < <(x wait elsewhere 1 10) || fail "the other window did not show"
        # The keyboard to a window, once the window manager says it has it
        # (it may focus the new window late on a loaded machine).
        take_focus() {
            for _ in $(seq 100); do
                x focus "$1"
                sleep 0.1
                [ "$(x state "$1")" = "shown active" ] && return 0
            done
            return 1
        }
        take_focus "$other" || fail "the other window never had the keyboard"
        x up space
        sleep 0.3
        take_focus "$window" || fail "the game never had the keyboard back"
        sleep 0.5
        before=$(fuel)
        sleep 1.5
        after=$(fuel)
        [ "$after" = "$before" ] || fail "the engine burns with no key held: fuel $before, then $after"
        echo "Space let go elsewhere: the engine stopped ($before of the gauge's pixels stay)"
        ;;
    arrow-in-flight)
        start_game
        # Near the top of the fuel gauge: blue while the tank is full; the
        # light background once the level is 中級 (75 % of the fuel).
        fuel_top() { x pixel "$window" 405 $((height - 200)); }
        click 390 461  # 初級, which keeps the focus
        x key Return
        sleep 1
        [ "$(fuel_top)" = "#0000ff" ] || fail "the tank is not full at the start: $(fuel_top)"
        x key Down
        x key Right
        sleep 0.5
        [ "$(fuel_top)" = "#0000ff" ] || fail "an arrow key changed the level: the fuel gauge shows $(fuel_top)"
        echo "the arrow keys left the level and the fuel as they were"
        ;;
    second-start)
        start_game
        x iconify "$window"
        for _ in $(seq 50); do
            [ "$(x state "$window")" = "hidden inactive" ] && break
            sleep 0.1
        done
        [ "$(x state "$window")" = "hidden inactive" ] || fail "the window was not minimised: $(x state "$window")"
        (cd "$work" && exec timeout 20 "$game") >"$work/second.log" 2>&1
        status=$?
        [ $status -eq 0 ] || fail "the second start exited $status: $(cat "$work/second.log")"
        [ -s "$work/second.log" ] && fail "the second start said: $(cat "$work/second.log")"
        for _ in $(seq 50); do
            [ "$(x state "$window")" = "shown active" ] && break
            sleep 0.1
        done
        [ "$(x state "$window")" = "shown active" ] || fail "the game's window stayed $(x state "$window")"
        [ "$(x windows VESK | wc -l)" = 1 ] || fail "a second window showed"
        echo "the second start exited 0 in silence and the game's window is back, shown and active"
        ;;
    second-start-replay)
        start_game
        fuel() { x count "$window" 405 $((height - 218)) $((height - 96)) "#0000ff"; }
        second() { (cd "$work" && exec timeout 20 "$game" --replay "$1") >"$work/second.log" 2>&1; }
        # Fuel drains until the gauge shows less than it did, or 30 s pass.
        drains() {
            local full=$1
            for _ in $(seq 300); do
                [ "$(fuel)" -lt "$full" ] && return 0
                sleep 0.1
            done
            return 1
        }
        full=$(fuel)
        [ "$full" -gt 0 ] || fail "no fuel gauge at the expected place"
        for bad in "--height 407 0 on@1" "0 on@1 sideways@2" ""; do
            second "$bad"
            status=$?
            [ $status -eq 2 ] || fail "the malformed schedule '$bad' ended $status: $(cat "$work/second.log")"
            grep -q -- "--replay" "$work/second.log" || fail "no word for '$bad' on the terminal"
        done
        sleep 1
        [ "$(fuel)" = "$full" ] || fail "a refused schedule changed the fuel gauge"
        second "--height 406 0 on@1"
        status=$?
        [ $status -eq 0 ] || fail "the good schedule ended $status: $(cat "$work/second.log")"
        [ -s "$work/second.log" ] && fail "the second start said: $(cat "$work/second.log")"
        drains "$full" || fail "the handed-over flight did not fly: the fuel gauge stays at $(fuel)"
        echo "a malformed schedule was refused with status 2; a good one flew in the running game"
        # Back to a readied flight: the same level chosen again ends the replay.
        x key Escape
        for _ in $(seq 100); do [ "$(fuel)" = "$full" ] && break; sleep 0.1; done
        [ "$(fuel)" = "$full" ] || fail "Esc did not end the replay: the fuel gauge shows $(fuel)"
        click 284 32  # START: the player's flight, falling with the engine off
        second "--height 406 0 on@1"
        [ $? -eq 0 ] || fail "the second start during a flight ended badly: $(cat "$work/second.log")"
        read -r box _ < <(x wait VESK 2 30 | tail -n 1) || fail "no question during the flight"
        x key n
        x wait VESK 1 10 >/dev/null || fail "N did not close the question"
        sleep 1
        [ "$(fuel)" = "$full" ] || fail "No gave up the flight: the fuel gauge shows $(fuel)"
        # Paused, so the flight cannot land before the next question.
        x key p
        second "--height 406 0 on@1"
        x wait VESK 2 30 >/dev/null || fail "no question the second time"
        x key y
        x wait VESK 1 10 >/dev/null || fail "Y did not close the question"
        drains "$full" || fail "Yes did not replay the flight handed over"
        echo "during a flight the game asked: No kept the flight, Yes replayed"
        kill -STOP $game_pid
        second "--height 406 0 on@1"
        status=$?
        kill -CONT $game_pid
        [ $status -ne 0 ] || fail "a game that does not answer took the flight"
        grep -q "vesk.socket" "$work/second.log" || fail "the terminal did not name the socket: $(cat "$work/second.log")"
        echo "a game that does not answer is named on the terminal: $(cat "$work/second.log")"
        ;;
    restart-place)
        place() { x windows VESK | awk '{ print $2, $3 }'; }
        quit_game() { close_and_confirm "$window" "$game_pid"; }
        start_game
        first=$(place)
        x move "$window" 611 437
        for _ in $(seq 100); do
            [ "$(place)" != "$first" ] && break
            sleep 0.1
        done
        moved=$(place)
        [ "$moved" != "$first" ] || fail "the window manager did not move the window from $first"
        quit_game
        grep -q '^position=' "$XDG_CONFIG_HOME/vesk/preferences.ini" || fail "no place in the preferences"
        [ -e "$XDG_CONFIG_HOME/TAV.ini" ] && grep -qi 'position' "$XDG_CONFIG_HOME/TAV.ini" && fail "the place went into TAV.ini"
        start_game
        [ "$(place)" = "$moved" ] || fail "moved to $moved, the restart opened at $(place) (first at $first)"
        echo "moved from $first to $moved, the restart opened there"
        quit_game
        # Kept on a larger screen, further right and down than this one reaches.
        sed -i 's/^position=.*/position=2400,1900,1,20/' "$XDG_CONFIG_HOME/vesk/preferences.ini"
        start_game
        read -r _ left top width high < <(x windows VESK)
        [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le 1280 ] && [ $((top + high)) -le 1024 ] ||
            fail "kept at 2400,1900, the window opened at $left,$top ($width x $high), off the 1280 x 1024 screen"
        echo "kept off this screen, the window opened wholly on it at $left,$top"
        ;;
    *)
        echo "usage: window_manager_play.sh GAME held-space|held-space-reader|arrow-in-flight|second-start|second-start-replay|restart-place" >&2
        exit 2
        ;;
esac

kill -0 $game_pid 2>/dev/null || fail "the game died"
echo "PASS"
