#!/usr/bin/env bash
# Configures the WebAssembly build: the core, its tests and flight-trace (run
# under node), and the web page in DIR/site.
#
#   bash tools/web_configure.sh DIR [HOST_BUILD_DIR]
#
# The page's icons are rendered by the desktop build's render-icon: from
# HOST_BUILD_DIR, else from the path in VESK_RENDER_ICON.
#
# With HOST_BUILD_DIR (a desktop build), the page's tests in headless
# Chromium are registered too, comparing with that build.
#
# Debian 12's Emscripten (3.1.6) beside nodesource's node: Emscripten then
# finds its JavaScript parser only through NODE_PATH, and its default way of
# running a program (node --experimental-wasm-threads) is refused by node 20,
# which in turn must not fetch the module (--no-experimental-fetch) for an
# Emscripten 3.1.6 program to start.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?usage: tools/web_configure.sh DIR [HOST_BUILD_DIR]}
host=()
[ -n "${2:-}" ] && host=("-DVESK_HOST_BUILD=$(cd "$2" && pwd)")
# VESK_RENDER_ICON: the desktop's render-icon, when no desktop build is named.
[ -n "${VESK_RENDER_ICON:-}" ] && host+=("-DVESK_RENDER_ICON=$VESK_RENDER_ICON")
export NODE_PATH=/usr/share/nodejs
node=$(command -v node) || { echo "web: needs node" >&2; exit 2; }
emulator=$node
"$node" --no-experimental-fetch -e '' 2>/dev/null && emulator="$node;--no-experimental-fetch"
emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator" "${host[@]}"
