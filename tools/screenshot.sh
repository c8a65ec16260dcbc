#!/bin/sh
# Photographs the real game window under Xvfb for the README.
# Usage: tools/screenshot.sh BUILD_DIR [OUTPUT.png]   (default docs/screenshot.png)
# Builds nothing. Needs xvfb-run, xwininfo (x11-utils) and ImageMagick's
# import. The game runs with a throwaway config and runtime directory, so it
# shows the default records and neither sees nor touches the player's own.
set -eu

build=${1:?usage: tools/screenshot.sh BUILD_DIR [OUTPUT.png]}
root=$(cd "$(dirname "$0")/.." && pwd)
out=${2:-$root/docs/screenshot.png}
game=$(cd "$build" && pwd)/vesk
[ -x "$game" ] || { echo "screenshot: no game at $game; build it first" >&2; exit 1; }
for tool in xvfb-run xwininfo import; do
    command -v $tool >/dev/null || { echo "screenshot: needs $tool (packages xvfb, x11-utils, imagemagick)" >&2; exit 1; }
done
mkdir -p "$(dirname "$out")"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/config" "$scratch/runtime"

# xvfb-run -a can race another xvfb-run for the same display number, and
# then the game finds no display: try again on a fresh one.
attempt=0
until XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime \
xvfb-run -a -s "-screen 0 1600x1200x24" sh -eu -c '
    game=$1 shot=$2
    "$game" &
    pid=$!
    # The window is there once X knows it by its caption; then give it a
    # moment to paint.
    tries=0
    until window=$(xwininfo -name VESK 2>/dev/null | awk "/Window id:/ { print \$4 }") && [ -n "$window" ]; do
        tries=$((tries + 1))
        if [ $tries -ge 100 ] || ! kill -0 $pid 2>/dev/null; then
            echo "screenshot: the game window did not appear" >&2
            kill $pid 2>/dev/null || true
            exit 1
        fi
        sleep 0.1
    done
    sleep 1
    import -window "$window" "$shot"
    kill $pid
    wait $pid 2>/dev/null || true
' screenshot "$game" "$scratch/shot.png"
do
    attempt=$((attempt + 1))
    [ $attempt -lt 3 ] || exit 1
    sleep 1
done

mv "$scratch/shot.png" "$out"
echo "screenshot: wrote $out"
