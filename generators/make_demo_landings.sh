#!/usr/bin/env bash
# Writes flight/demo_landings.cpp from best-landing's results: the demo's
# schedules are committed as data, made by this command:
#   generators/make_demo_landings.sh build/tools/best-landing [SECONDS] [HEIGHT...]
# (defaults: 600 seconds per level, height 406).
set -euo pipefail
tool=$1
seconds=${2:-600}
shift 2 || shift $#
heights=("$@")
[ ${#heights[@]} -eq 0 ] && heights=(406)
out=$(cd "$(dirname "$0")/.." && pwd)/flight/demo_landings.cpp
{
    echo '// Made by generators/make_demo_landings.sh from best-landing; do not edit by hand.'
    echo "//   generators/make_demo_landings.sh build/tools/best-landing $seconds ${heights[*]}"
    echo '#include "flight/demo_landings.h"'
    echo
    echo 'namespace vesk {'
    echo
    echo 'const std::vector<DemoLanding>& DemoLandings() {'
    echo '    static const std::vector<DemoLanding> landings = {'
    for height in "${heights[@]}"; do
        for level in 0 1 2; do
            result=$("$tool" --height "$height" --time "$seconds" "$level")
            score=$(sed -n 's/^score: \([0-9]*\)$/\1/p' <<<"$result")
            schedule=$(sed -n 's/^schedule: //p' <<<"$result")
            verdict=$(sed -n 's/^verdict: //p' <<<"$result")
            [ -n "$score" ] || continue
            echo "        // $verdict"
            echo "        {$level, $height, $score, \"$schedule\"},"
        done
    done
    echo '    };'
    echo '    return landings;'
    echo '}'
    echo
    echo 'const DemoLanding* FindDemoLanding(int level, int height) {'
    echo '    for (const DemoLanding& landing : DemoLandings()) {'
    echo '        if (landing.level == level && landing.height == height) return &landing;'
    echo '    }'
    echo '    return nullptr;'
    echo '}'
    echo
    echo '}  // namespace vesk'
} >"$out.tmp"
mv "$out.tmp" "$out"
echo "wrote $out"
