#!/bin/bash
# Checks an installed tree: every file of the game at its place in Debian's
# layout for a game, the icons at the sizes their directories name, and no
# run path in the programs (the build tree's above all).
#   check_tree.sh PREFIX APP_ID
set -u

prefix=$1
id=$2
status=0
bad() { echo "FAIL: $*"; status=1; }

files=(
    games/vesk
    lib/games/vesk/libvesk-sound.so
    share/games/vesk/godspeed.wav
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man6/vesk.6.gz
    share/doc/vesk/copyright
    share/doc/vesk/changelog.gz
)
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    files+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done

for file in "${files[@]}"; do
    [ -s "$prefix/$file" ] || bad "missing: $file"
done
[ -x "$prefix/games/vesk" ] || bad "games/vesk is not executable"

# A PNG gives its width and height as big-endian words at bytes 16 and 20.
for size in "${sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$png" ] || continue
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || bad "${size}x${size} icon is $width x $height"
done

for elf in "$prefix/games/vesk" "$prefix/lib/games/vesk/libvesk-sound.so"; do
    [ -f "$elf" ] || continue
    path=$(readelf -d "$elf" | grep -E 'RPATH|RUNPATH')
    [ -z "$path" ] || bad "$elf has a run path: $path"
done

[ $status -eq 0 ] && echo "PASS: ${#files[@]} files in place under $prefix"
exit $status
