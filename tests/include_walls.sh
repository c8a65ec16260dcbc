#!/bin/bash
# The arrows of docs/ARCHITECTURE.md, as the compiler sees them: with the
# flags a library's own sources are compiled with, a header of its layer or
# below compiles, and a header of a layer above, or of Qt beyond QtCore,
# is not found.
#   include_walls.sh FLAGS_DIR "LIBRARY..." COMPILER [ARGUMENT...]
# FLAGS_DIR holds LIBRARY.flags (a response file of its include directories,
# definitions and options) for each library named.
set -u
flags_dir=$1
libraries=$2
shift 2

# library | include | compiles
cases=(
    'vesk_flight|"flight/text.h"|yes'
    'vesk_flight|"records/settings_store.h"|no'
    'vesk_flight|<QtCore/QString>|no'
    'vesk_records|"flight/text.h"|yes'
    'vesk_records|"platform/ini_text.h"|no'
    'vesk_records|<QString>|no'
    'vesk_records|"session/play_session.h"|no'
    'vesk_session|"records/flight_log.h"|yes'
    'vesk_session|"platform/preferences.h"|no'
    'vesk_session|"ui/main_window.h"|no'
    'vesk_session|<QString>|no'
    'vesk_platform|<QtCore/QString>|yes'
    'vesk_platform|<QSettings>|yes'
    'vesk_platform|"records/settings_store.h"|yes'
    'vesk_platform|<QtWidgets/QWidget>|no'
    'vesk_platform|<QtGui/QImage>|no'
    'vesk_platform|<QWidget>|no'
    'vesk_platform|"ui/main_window.h"|no'
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for library in $libraries; do
    flags=$flags_dir/$library.flags
    [ -s "$flags" ] || { echo "FAIL: no compile flags for $library ($flags)"; failures=$((failures + 1)); continue; }
    ran_yes=0 ran_no=0
    for row in "${cases[@]}"; do
        IFS='|' read -r of include compiles <<<"$row"
        [ "$of" = "$library" ] || continue
        printf '#include %s\n' "$include" >"$work/probe.cpp"
        if "$@" "@$flags" -fsyntax-only "$work/probe.cpp" >"$work/out" 2>&1; then
            result=yes
        else
            result=no
        fi
        if [ $compiles = yes ]; then
            ran_yes=$((ran_yes + 1))
            [ $result = yes ] && { echo "ok: $library reaches $include"; continue; }
        else
            ran_no=$((ran_no + 1))
            # Refused for the want of a header, not for some other error.
            if [ $result = no ] && grep -qE 'No such file or directory|file not found' "$work/out"; then
                echo "ok: $library cannot reach $include: $(grep -m1 -E "error" "$work/out" | sed "s/.*error: //")"
                continue
            fi
        fi
        echo "FAIL: $library with #include $include: expected compiles=$compiles, got $result"
        sed 's/^/    /' "$work/out" | head -n 20
        failures=$((failures + 1))
    done
    if [ $ran_yes -eq 0 ] || [ $ran_no -eq 0 ]; then
        echo "FAIL: $library: no case that compiles or none that must not"
        failures=$((failures + 1))
    fi
done
[ -n "$libraries" ] || { echo "FAIL: no library named"; exit 1; }
[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo PASS
