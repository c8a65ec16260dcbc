#!/usr/bin/env bash
# A record landed, then the game killed in the middle of a save: halfway
# through a write, at the fsync, or just before the rename of each file the
# touchdown writes (the records, the record flights, the flight log), with
# the real game killed by SIGKILL from save_faults_shim.
#   kill_faults.sh SESSION_PROBE RECORDS_PROBE SAVE_FAULTS_SHIM
# A kill at the records' own file may cost the new record, never the old
# table; a kill at any later file costs nothing: the next start has the
# record, its flight where that was written, and no temporary file is left
# once it is stale.
set -u
probe=$(readlink -f "$1")
records_probe=$(readlink -f "$2")
shim=$(readlink -f "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

run() {
    env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$cfg" XDG_RUNTIME_DIR="$case_dir/run" HOME="$case_dir" \
        timeout 30 "$@" 2>/dev/null
}

readonly old='run 0:****** 0:****** 50:OLD verified 0 0 0'
readonly kept='run 2:Kill 0:****** 50:OLD verified 1 0 0'
cases=0
# FILE (a part of its name) | the next start's table and ✓ marks
for row in "TAV.ini|$old" "TAV-VESK-record-flights|run 2:Kill 0:****** 50:OLD verified 0 0 0" \
    "TAV-VESK-flight-log|$kept"; do
    IFS='|' read -r file want <<<"$row"
    for point in kill-write kill-fsync kill-rename; do
        cases=$((cases + 1))
        case_dir=$(mktemp -d "$work/case.XXXXXX")
        cfg=$case_dir/config
        mkdir -m 700 "$case_dir/run"
        # An old table, so that a half-written file could not pass for none.
        mkdir -p "$cfg"
        run "$records_probe" start record 2 50 OLD exit >/dev/null
        [ "$(run "$probe" start)" = "$old" ] || { fail "$file $point: could not set up the old table"; continue; }
        # In a shell of its own, which says nothing of the kill.
        (run env LD_PRELOAD="$shim" VESK_FAULT=$point VESK_FAULT_NAME="$file" "$probe" land Kill >/dev/null) 2>/dev/null
        status=$?
        [ $status -eq 137 ] || { fail "$file $point: not killed there (exit $status)"; continue; }
        left=$(ls -A "$cfg" | grep '^\.' | tr '\n' ' ')
        # The next start, once the temporaries are stale.
        find "$cfg" -maxdepth 1 -name '.*' -type f -exec touch -d '-2 minutes' {} +
        got=$(run "$probe" start)
        if [ "$got" = "$want" ]; then ok "$file $point: the next start: $got"; else
            fail "$file $point: the next start: '$got', not '$want'"
        fi
        after=$(ls -A "$cfg" | grep '^\.' | tr '\n' ' ')
        if [ -z "$after" ]; then ok "$file $point: no temporary left${left:+ (${left% } removed)}"; else
            fail "$file $point: temporaries left: $after"
        fi
    done
done
[ $cases -eq 9 ] || fail "ran $cases cases, not 9"
[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo PASS
