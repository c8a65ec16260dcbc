#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   bash tools/run.sh play   install what is missing, build, start the game
#   bash tools/run.sh test   install what is missing, build, run every test
set -euo pipefail

cd "$(dirname "$0")/.."
build=build

# Everything the build, the game and the tests need.
packages=(
    cmake g++ make
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
    fonts-ipafont-mincho fonts-ipafont-gothic fonts-liberation2
    libgtest-dev
    xvfb xauth x11-utils
    pulseaudio pulseaudio-utils sox
    at-spi2-core python3-pyatspi dbus
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_all() {
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j"$(nproc)"
}

case "${1:-}" in
    play)
        install_missing
        build_all
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "No display here: starting the game on a virtual one (xvfb-run)." >&2
            exec xvfb-run -a "$build/vesk"
        fi
        exec "$build/vesk"
        ;;
    test)
        install_missing
        build_all
        ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
        ;;
    *)
        echo "usage: bash tools/run.sh play|test" >&2
        exit 2
        ;;
esac
