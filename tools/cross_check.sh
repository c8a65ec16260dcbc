#!/usr/bin/env bash
# A flight is the same to the last bit on every machine and with every
# standard library. This proves it for 32-bit x86, 64-bit ARM and
# WebAssembly: cross-builds the core, its tests and flight-trace with
# Debian's cross compilers and Emscripten, runs the tests under qemu-user and
# node, and compares whole flights byte for byte with this machine's
# flight-trace. Then the same with clang and LLVM's libc++ on this
# machine, where best-landing must also print the same landings as the host
# build: its beam search keeps a fixed number of states per tick, and which
# of equally good ones stay must not be left to the library.
#
#   bash tools/cross_check.sh [HOST_BUILD_DIR]      (default: build)
#
# Needs g++-i686-linux-gnu, g++-aarch64-linux-gnu, qemu-user, googletest,
# clang, libc++-dev and libc++abi-dev, emscripten and node. The WebAssembly
# build is HOST_BUILD_DIR/web, the one the web page is built in (tools/run.sh
# web). Exits 1 on any failed test or differing flight or landing.
#
# best_landing_test runs natively in both host builds and under qemu on
# arm64 only: it takes minutes under emulation, and i386's flights are
# already compared whole; in WebAssembly only the fast unit tests run.
# best_landing_cuts (a minute natively) runs only natively.
set -euo pipefail

cd "$(dirname "$0")/.."
host=${1:-build}
host_trace=$host/tools/flight-trace
host_best=$host/tools/best-landing
for tool in "$host_trace" "$host_best"; do
    [ -x "$tool" ] || { echo "cross-check: build $tool first" >&2; exit 2; }
done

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

# Searches that finish in seconds: the first two prove their landing with the
# beam alone, the next two search every state.
searches=("0" "1" "--height 300 2" "--height 118 0" "--height 116 0" "--height 226 2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in "${!flights[@]}"; do
    # shellcheck disable=SC2086
    "$host_trace" ${flights[$i]} >"$work/host.$i"
done

# Only the elapsed time may differ between two searches.
without_seconds() { sed -E 's/[0-9]+(\.[0-9]+)? s\b/N s/g'; }
for i in "${!searches[@]}"; do
    # shellcheck disable=SC2086
    "$host_best" ${searches[$i]} | without_seconds >"$work/host.search.$i"
done

passed=0
failed=0
for arch in i386 arm64 libc++ wasm; do
    dir=$host/cross/$arch
    skip_tests=()
    trace=$dir/tests/flight-trace-emulated  # the cross build's launcher runs it under its emulator
    # The host's optimisation (-O2) without its debug information, which
    # changes no code and would cost a third of the build time.
    if [ "$arch" = wasm ]; then
        echo "== $arch: building core, tests and flight-trace with Emscripten"
        dir=$host/web
        trace=$dir/tests/flight-trace-emulated
        bash tools/web_configure.sh "$dir" "$host" >/dev/null
        # Only the core's: the web build's page tests run in a browser (run.sh test).
        skip_tests=(-L '^unit$' -E '^best_landing_test$')
    elif [ "$arch" = libc++ ]; then
        echo "== $arch: building core, tests and tools with clang"
        CXX=clang++ cmake -S . -B "$dir" -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DVESK_WITH_UI=OFF >/dev/null
        trace=$dir/tools/flight-trace
    else
        echo "== $arch: building core, tests and flight-trace"
        cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/cross/$arch.cmake" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 \
            -DVESK_WITH_UI=OFF >/dev/null
        skip_tests=(-E '^best_landing_cuts$')
        [ "$arch" = arm64 ] || skip_tests=(-E '^best_landing_(test|cuts)$')
    fi
    cmake --build "$dir" -j"$(nproc)" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
    echo "== $arch: core tests ${skip_tests[*]}"
    if ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "${skip_tests[@]}"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
    fi
    echo "== $arch: ${#flights[@]} flights against $(uname -m)"
    for i in "${!flights[@]}"; do
        # shellcheck disable=SC2086
        "$trace" ${flights[$i]} >"$work/$arch.$i"
        if cmp -s "$work/host.$i" "$work/$arch.$i"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "DIFFERENT on $arch: flight-trace ${flights[$i]}"
            diff "$work/host.$i" "$work/$arch.$i" | head -n 5 || true
        fi
    done
    [ "$arch" = libc++ ] || continue
    echo "== $arch: ${#searches[@]} best landings against the host build"
    for i in "${!searches[@]}"; do
        # shellcheck disable=SC2086
        "$dir/tools/best-landing" ${searches[$i]} | without_seconds >"$work/$arch.search.$i"
        if cmp -s "$work/host.search.$i" "$work/$arch.search.$i"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "DIFFERENT with $arch: best-landing ${searches[$i]}"
            diff "$work/host.search.$i" "$work/$arch.search.$i" | head -n 5 || true
        fi
    done
done
echo "== cross-check took ${SECONDS}s; each test run, each flight and each search counts one"
echo "cross-check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
