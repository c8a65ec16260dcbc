#!/bin/bash
# The .deb made by CPack, unpacked into a scratch root (nothing is installed
# into the machine): its control fields, every file at its place, and the game
# started from that root plays a flight with its clip; no file holds a
# loopback address.
#   deb_unpacked.sh DEB_DIR APP_ID VERSION [SHOT.png]
set -u

deb_dir=$1
id=$2
version=$3
shot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

debs=("$deb_dir"/vesk_"$version"_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no vesk_${version}_*.deb in $deb_dir"; exit 1; }
deb=${debs[0]}
status=0
bad() { echo "FAIL: $*"; status=1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vesk ] || bad "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || bad "Version: $(field Version)"
[ "$(field Section)" = games ] || bad "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || bad "no Maintainer"
[ -n "$(field Description)" ] || bad "no Description"
# Found by dpkg-shlibdeps (with the Qt plugins inside them) or named by hand.
depends=$(field Depends)
for package in libc6 libqt6widgets6 libqt6gui6 libqt6svg6 libqt6multimedia6 \
    fonts-ipafont-mincho fonts-ipafont-gothic fonts-liberation2 qt6-translations-l10n; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || bad "Depends lacks $package: $depends"
done
echo "Depends: $depends"

dpkg-deb -x "$deb" "$work/root" || bad "dpkg-deb -x failed"
bash "$here/check_tree.sh" "$work/root/usr" "$id" || status=1
# A link the game copies must work for anyone: no address of this machine.
loopback=$(grep -rlaE '(https?://)(127\.[0-9.]+|localhost|\[::1\]|0\.0\.0\.0)' "$work/root")
[ -z "$loopback" ] || bad "a loopback address in $loopback"
[ $status -eq 0 ] || exit $status

bash "$here/play_game.sh" "$work/root/usr/games/vesk" flight $shot
