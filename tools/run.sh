#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   bash tools/run.sh play   install what is missing, build, start the game
#   bash tools/run.sh test   install what is missing, build, run every test
#                            (which also makes and checks the .deb), then
#                            prove flights identical on i386 and arm64 and
#                            with LLVM's libc++
#   bash tools/run.sh quick  build and run the fast tests only (the rules,
#                            the tools and the window offscreen), for the
#                            edit-build-test loop
#   bash tools/run.sh web    install what is missing, build the web page and
#                            serve it on 127.0.0.1 (VESK_WEB_PORT, else 8000)
set -euo pipefail

cd "$(dirname "$0")/.."
# VESK_BUILD: another build directory (the web page's test builds a site of its own).
build=${VESK_BUILD:-build}

# What the build and the game need.
packages=(
    cmake g++ make
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools
    fonts-ipafont-mincho fonts-ipafont-gothic fonts-liberation2
    libgtest-dev
    xvfb xauth
)
# What only the tests need, so a player is spared the download.
test_packages=(
    x11-utils openbox
    pulseaudio pulseaudio-utils sox
    python3 imagemagick
    desktop-file-utils appstream groff-base man-db dpkg-dev file lintian
    g++-i686-linux-gnu g++-aarch64-linux-gnu qemu-user googletest
    clang libc++-dev libc++abi-dev locales
    at-spi2-core python3-pyatspi dbus
    orca speech-dispatcher speech-dispatcher-espeak-ng
    emscripten chromium
)
# What the web page needs to be built and served.
# (Its icons are rendered by the desktop build's render-icon, so the
# desktop's packages come too.)
web_packages=(cmake make emscripten python3)

install_missing() {
    local missing=()
    for p in "$@"; do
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
        install_missing "${packages[@]}"
        build_all
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "No display here: starting the game on a virtual one (xvfb-run)." >&2
            exec xvfb-run -a "$build/vesk"
        fi
        exec "$build/vesk"
        ;;
    test)
        install_missing "${packages[@]}" "${test_packages[@]}"
        build_all
        ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
        # The same flights, to the last bit, on i386 and arm64 under qemu, with
        # libc++ and in WebAssembly under node; the same best landings with
        # libc++.
        bash tools/cross_check.sh "$build"
        # The web page, built there, in headless Chromium against this build.
        bash tools/web_configure.sh "$build/web" "$PWD/$build" >/dev/null
        cmake --build "$build/web" -j"$(nproc)" >/dev/null
        (cd web/test && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
        ctest --test-dir "$build/web" --output-on-failure -j"$(nproc)" -L '^system$' -E '^best_landing'
        ;;
    web)
        install_missing "${packages[@]}" "${web_packages[@]}"
        cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
        cmake --build "$build" -j"$(nproc)" --target render-icon >/dev/null
        VESK_RENDER_ICON="$(cd "$build" && pwd)/generators/render-icon" bash tools/web_configure.sh "$build/web" >/dev/null
        cmake --build "$build/web" -j"$(nproc)" --target vesk_site
        port=${VESK_WEB_PORT:-8000}
        echo "The game is served at http://127.0.0.1:$port/ (Ctrl+C stops it)"
        exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/web/site"
        ;;
    quick)
        install_missing "${packages[@]}"
        build_all
        ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -L '^(unit|window)$'
        ;;
    *)
        echo "usage: bash tools/run.sh play|test|quick|web" >&2
        exit 2
        ;;
esac
