#!/bin/bash
# vesk --help lists every option the manual page describes, each on a line
# of its own, in each language the game speaks, with no display.
#   help_lists_options.sh GAME MANUAL_PAGE
set -u
game=$1
page=$2

# The tags of the paragraphs under OPTIONS, as `.BR \-\-help ", " \-h`.
mapfile -t options < <(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed -n '/^\.TP/{n;p}' |
    grep -oE '\\-(\\-)?[a-z][-a-z\\]*' | sed 's/\\-/-/g' | sort -u)
[ ${#options[@]} -gt 0 ] || { echo "FAIL: no option found under OPTIONS in $page"; exit 1; }
echo "the manual page's options: ${options[*]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for session in "LC_ALL=C.UTF-8" "LANGUAGE=en LANG=en_US.UTF-8"; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LANG -u LANGUAGE HOME="$work" XDG_CONFIG_HOME="$work" \
        $session timeout 30 "$game" --help >"$work/help" 2>&1
    status=$?
    [ $status -eq 0 ] || { echo "FAIL: $session: exit $status"; failures=$((failures + 1)); }
    for option in "${options[@]}"; do
        if grep -qE -e "^ +$option( |,|\$)" "$work/help"; then
            echo "ok: $session: $option"
        else
            echo "FAIL: $session: --help has no line for $option"
            failures=$((failures + 1))
        fi
    done
done
[ $failures -eq 0 ] || { echo "--- the last --help:"; cat "$work/help"; echo "$failures check(s) failed"; exit 1; }
echo PASS
