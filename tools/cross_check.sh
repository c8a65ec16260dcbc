#!/usr/bin/env bash
# A flight is the same to the last bit on every machine. This proves it for
# 32-bit x86, 64-bit ARM and WebAssembly: cross-builds the core, its tests
# and flight-trace with Debian's cross compilers and Emscripten, runs the
# tests under qemu-user and node, and compares whole flights byte for byte
# with this machine's flight-trace.
#
#   bash tools/cross_check.sh [HOST_BUILD_DIR]      (default: build)
#
# Needs g++-i686-linux-gnu, g++-aarch64-linux-gnu, qemu-user, googletest,
# emscripten and node. The WebAssembly build is HOST_BUILD_DIR/web, the one
# the web page is built in (tools/run.sh web).
# Exits 1 on any failed test or differing flight.
set -euo pipefail

cd "$(dirname "$0")/.."
host=${1:-build}
host_trace=$host/tools/flight-trace
[ -x "$host_trace" ] || { echo "cross-check: build $host_trace first" >&2; exit 2; }

# Whole flights, as flight-trace arguments.
flights=(
    "0" "1" "2"                          # free fall at each level
    "--height 33 0"                      # past the ground line on the first tick
    "--height 3000 2"                    # a long fall from far above the ground
    "0 on@55 off@195"                    # one long burn that lands
    "2 on@1"                             # climbs, burns the tank dry, then falls
    "--height 150 1 on@3 on@4 off@9 off@10 on@12 off@30"   # repeated presses
)
# Many presses at several heights: pseudo-random, but the same every run.
seed=11
for height in 120 406 406 800 2500; do
    for level in 0 1 2; do
        args="--height $height $level"
        tick=0
        for _ in $(seq 40); do
            seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
            tick=$(( tick + 1 + (seed >> 16) % 8 ))
            if (( (seed >> 8) % 2 )); then args+=" on@$tick"; else args+=" off@$tick"; fi
        done
        flights+=("$args")
    done
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in "${!flights[@]}"; do
    # shellcheck disable=SC2086
    "$host_trace" ${flights[$i]} >"$work/host.$i"
done

passed=0
failed=0
for arch in i386 arm64 wasm; do
    echo "== $arch: building core, tests and flight-trace"
    # The host's optimisation (-O2) without its debug information, which
    # changes no code and would cost a third of the build time.
    if [ "$arch" = wasm ]; then
        dir=$host/web
        bash tools/web_configure.sh "$dir" "$host" >/dev/null
        runner=node
    else
        dir=$host/cross/$arch
        cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/cross/$arch.cmake" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 \
            -DVESK_WITH_UI=OFF >/dev/null
        runner=qemu
    fi
    cmake --build "$dir" -j"$(nproc)" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
    echo "== $arch: core tests under $runner"
    # Only the core's: the web build's page tests run in a browser (run.sh test).
    if ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" -L '^unit$'; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
    fi
    echo "== $arch: ${#flights[@]} flights against $(uname -m)"
    for i in "${!flights[@]}"; do
        # The cross build's launcher runs flight-trace under its emulator.
        # shellcheck disable=SC2086
        "$dir/tests/flight-trace-emulated" ${flights[$i]} >"$work/$arch.$i"
        if cmp -s "$work/host.$i" "$work/$arch.$i"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "DIFFERENT on $arch: flight-trace ${flights[$i]}"
            diff "$work/host.$i" "$work/$arch.$i" | head -n 5 || true
        fi
    done
done
echo "== cross-check took ${SECONDS}s; each test run and each flight counts one"
echo "cross-check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
