#!/usr/bin/env bash
# The records under real faults, through records_probe (the game's start-up
# and exit on the real store): a nearly full disk, a read-only directory, a
# records file that cannot be read, names of any code units, a lock
# file of another user in a shared place, a save whose file reaches the disk
# changed or is never made durable, a lock place that cannot be written,
# FIFOs where the game's files should be, no private place for a lock,
# another user's link in a shared config directory, an environment with
# a relative config directory or no home, and the flight log's file as a
# FIFO, a link, a file too large to be the game's, or in a directory still to
# be made.
# For each: what the player is told, and what is on disk afterwards (the old
# records or the new, never less).
#   records_faults.sh PROBE FULL_DISK_SHIM SAVE_FAULTS_SHIM WINDOW_PROBE
# (window_probe for the faults the window meets at start and at a touchdown.)
# Permission faults run the probe as a plain user in a user namespace, since
# root (as in CI) passes every permission check. The full disk is a tiny
# tmpfs in a user and mount namespace; where namespaces are not allowed, an
# LD_PRELOAD shim that fails writes with ENOSPC stands in for it.
set -u

probe=$(readlink -f "$1")
shim=${2:-}
save_shim=${3:-}
window_probe=${4:+$(readlink -f "$4")}
self=$(readlink -f "$0")
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# Compares the probe's output with what the player must be told.
expect() {
    local what=$1 want=$2 got=$3
    if [ "$got" = "$want" ]; then ok "$what"; else
        fail "$what"
        diff <(echo "$want") <(echo "$got") | sed 's/^/    /'
    fi
}

# A fresh place for one case: config, runtime and home directories.
setup() {
    case_dir=$(mktemp -d "$work/case.XXXXXX")
    cfg=$case_dir/config
    mkdir -p "$cfg" "$case_dir/run" "$case_dir/home"
    chmod 700 "$case_dir/run"
    chmod 755 "$case_dir" "$case_dir/home"
}

game() {
    env XDG_CONFIG_HOME="$cfg" XDG_RUNTIME_DIR="$case_dir/run" HOME="$case_dir/home" \
        XDG_CACHE_HOME="$case_dir/home/.cache" "$probe" "$@" 2>/dev/null
}

# The probe as a plain user: as root, uid 1000 in a user namespace, which
# the kernel maps onto root without root's capabilities.
if [ "$(id -u)" != 0 ]; then
    as_plain_user=()
elif unshare --user --map-user=1000 --map-group=1000 true 2>/dev/null; then
    as_plain_user=(unshare --user --map-user=1000 --map-group=1000 --)
else
    as_plain_user=(none)
fi
plain_game() {
    env XDG_CONFIG_HOME="$cfg" XDG_RUNTIME_DIR="$case_dir/run" HOME="$case_dir/home" \
        XDG_CACHE_HOME="$case_dir/home/.cache" "${as_plain_user[@]}" "$probe" "$@" 2>/dev/null
}

readonly exit_prompt='box information: ザンテオゲームを終了します。'
# The box of a failed save: where, and why when known.
failed_box() { echo "box critical: 記録を保存できませんでした。|$cfg/TAV.ini|${1:+$1|}保存せずに終了しますか？"; }
readonly old_table='start: run 50:OLD 0:****** 0:******'

# The disk fills up between start and exit. With no room at all the exit
# fails and says so, the old records stay, and once there is room again the
# retry succeeds and is reported as such. With a page left (room for a lock
# file, not for QSettings' temporary file) the save must either fail in the
# same way or succeed whole.
full_disk_case() {
    local fill=$1 free=$2
    game start record 0 50 OLD exit >/dev/null
    cp "$cfg/TAV.ini" "$case_dir/before.ini"
    $fill
    local got
    # Right after the first exit: the old file, or a new start (with a lock
    # of its own) must find the new records.
    mkdir -m 700 "$case_dir/run2"
    got=$(game start record 1 60 NEW exit \
        sh "cmp -s '$case_dir/before.ini' '$cfg/TAV.ini' && echo old file intact ||
            XDG_RUNTIME_DIR='$case_dir/run2' '$probe' start" \
        sh "$free" exit)
    if [ "$(sed -n 3p <<<"$got")" = "exit: close" ]; then
        expect "$fill: saved whole at once" \
"$old_table
$exit_prompt
exit: close
start: run 50:OLD 60:NEW 0:******
$exit_prompt
exit: close" "$got"
    else
        expect "$fill: told, old file kept, retry succeeds once there is room" \
"$old_table
$exit_prompt
$(failed_box 'ディスクに空きがありません。')
exit: stay
old file intact
$exit_prompt
exit: close" "$got"
    fi
    expect "$fill: the next start has the new records" "start: run 50:OLD 60:NEW 0:******" "$(game start)"
}

# A lock place that exists but cannot be written, empty or holding the lock
# a killed game left there: the game plays, and never claims another copy is
# running. WHERE is run (the runtime directory) or cache (where the lock goes
# when the runtime directory is not private); LEFT is none or killed; SPOIL
# makes the place unwritable; RUN runs the game.
lock_place_case() {
    local where=$1 left=$2 spoil=$3 run=$4 place=$case_dir/run
    if [ "$where" = cache ]; then
        chmod 755 "$case_dir/run"
        place=$case_dir/home/.cache/vesk
        mkdir -p "$place" && chmod 700 "$place"
    fi
    if [ "$left" = killed ]; then
        # shellcheck disable=SC2016 # $PPID is the game's, in its own shell
        { $run start sh 'kill -9 $PPID'; } >/dev/null 2>&1
        [ -s "$place/vesk.lock" ] || fail "$spoil $where directory: the killed game left no lock behind"
    fi
    $spoil "$place"
    expect "$spoil $where directory, lock left: $left: plays" "start: run 0:****** 0:****** 0:******" "$($run start)"
}

if [ "${1:-}" = --in-tiny-fs ]; then
    # Inside the namespaces: $3 is the work directory, the tmpfs goes there.
    probe=$2
    work=$3
    mkdir -p "$work/fs"
    mount -t tmpfs -o size=64k tmpfs "$work/fs" || exit 99
    fill_leaving_a_page() {
        dd if=/dev/zero of="$cfg/../page" bs=4k count=1 status=none
        dd if=/dev/zero of="$cfg/../filler" bs=4k status=none 2>/dev/null
        rm "$cfg/../page"
    }
    fill_up() { dd if=/dev/zero of="$cfg/../filler" bs=1k status=none 2>/dev/null; }
    for fill in fill_up fill_leaving_a_page; do
        setup
        rm -rf "$work/fs/"*
        cfg=$work/fs/config
        mkdir -p "$cfg"
        full_disk_case $fill "rm $work/fs/filler"
    done
    full() { dd if=/dev/zero of="$work/fs/filler" bs=1k status=none 2>/dev/null; }
    for where in run cache; do
        for left in none killed; do
            rm -rf "$work/fs/"*
            case_dir=$work/fs/case
            cfg=$case_dir/config
            mkdir -p "$cfg" "$case_dir/run" "$case_dir/home"
            chmod 700 "$case_dir/run"
            lock_place_case $where $left full game
        done
    done
    exit $((failures > 0))
fi

work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

# 1. A nearly full disk. VESK_FAULTS_WITHOUT_NAMESPACES=1 tries the shim here.
if [ -z "${VESK_FAULTS_WITHOUT_NAMESPACES:-}" ] &&
    unshare -rm sh -c 'mount -t tmpfs -o size=4k tmpfs "$1"' sh "$work" 2>/dev/null; then
    echo "full disk: a 64 KiB tmpfs in a user and mount namespace"
    unshare -rm bash "$self" --in-tiny-fs "$probe" "$work" || fail "full disk (tmpfs)"
elif [ -n "$shim" ]; then
    echo "full disk: no namespaces here; writes fail through an LD_PRELOAD shim"
    setup
    real_probe=$probe
    probe=$case_dir/probe-on-a-full-disk
    printf '#!/bin/sh\nLD_PRELOAD=%s VESK_FULL_MARK=%s exec %s "$@"\n' "$shim" "$cfg/full" "$real_probe" >"$probe"
    chmod +x "$probe"
    fill_up() { touch "$cfg/full"; }
    full_disk_case fill_up "rm $cfg/full"
    probe=$real_probe
else
    fail "full disk: neither namespaces nor the shim are available"
fi

# 2. A directory the player may not write: the exit fails and says so; after
# the directory is made writable again the retry is reported as a success.
if [ "${as_plain_user[0]:-}" = none ]; then
    echo "skip: permission faults (root, and no user namespaces to drop it in)"
else
setup
game start record 0 50 OLD exit >/dev/null
cp "$cfg/TAV.ini" "$case_dir/before.ini"
chmod 555 "$cfg"
expect "read-only directory: told, old file kept, retry succeeds" \
"$old_table
$exit_prompt
$(failed_box '書き込む権限がありません。')
exit: stay
$exit_prompt
exit: close" \
    "$(plain_game start record 2 70 NEW exit sh "chmod 755 '$cfg'" exit)"
expect "read-only directory: the next start has the new records" \
    "start: run 50:OLD 0:****** 70:NEW" "$(game start)"
fi

# 3. A records file that exists but cannot be read: the player is told at
# start and plays on; at the exit the file is kept aside under a dated name
# and the player is told where.
unreadable_case() {
    local what=$1 make=$2 run=$3 why=$4
    setup
    $make
    local got
    got=$($run start record 0 40 NEW exit)
    local aside
    aside=$(ls -d "$cfg"/TAV.ini.* 2>/dev/null | head -n1)
    expect "$what: told at start and at exit" \
"box information: 記録のファイルを読み込めませんでした。|$cfg/TAV.ini|$why|記録なしで続けます。このファイルは、終了するときに名前を変えて残します。
start: run 0:****** 0:****** 0:******
$exit_prompt
box information: 読み込めなかった記録のファイルは、次の名前で残しました。|$aside
exit: close" "$got"
    [ -n "$aside" ] && chmod -R u+r "$aside"  # to compare it: mode 000 is kept too
    if [ -n "$aside" ] && diff -r "$case_dir/original" "$aside" >/dev/null; then
        ok "$what: kept aside whole as ${aside##*/}"
    else
        fail "$what: the unreadable file was not kept whole (aside: '${aside}')"
    fi
    expect "$what: the next start has the new records" "start: run 40:NEW 0:****** 0:******" "$(game start)"
}

make_directory() {
    mkdir -p "$cfg/TAV.ini" && echo keep >"$cfg/TAV.ini/inside"
    cp -r "$cfg/TAV.ini" "$case_dir/original"
}
make_utf16() {
    printf '[VESK]\r\nHSL=85\r\nHSLN=ミナミ\r\n' | iconv -f UTF-8 -t UTF-16 >"$cfg/TAV.ini"
    cp "$cfg/TAV.ini" "$case_dir/original"
}
make_no_permission() {
    printf '[VESK]\nHSL=85\n' >"$cfg/TAV.ini"
    cp "$cfg/TAV.ini" "$case_dir/original"
    chmod 000 "$cfg/TAV.ini"
}
unreadable_case "a directory in place of the file" make_directory game 'ふつうのファイルではありません。'
unreadable_case "a UTF-16 file" make_utf16 game 'UTF-8 のテキストではありません。'
[ "${as_plain_user[0]:-}" = none ] ||
    unreadable_case "a file without read permission" make_no_permission plain_game '読む権限がありません。'


# 4. Names the box can hold, most at its limit of seven code units, go to
# disk and come back unchanged at the next start, which checks them against
# the check value: U+FEFF and U+FFFE first, inside and last, joiners alone,
# control characters (\x escapes in the file) beside them and beside hex
# digits, halves of characters and whole emoji.
while read -r low mid high; do
    setup
    game start record 0 50 "$low" record 1 60 "$mid" record 2 70 "$high" exit >/dev/null
    expect "names $low $mid $high come back as written" "start: run 50:$low 60:$mid 70:$high" "$(game start)"
done <<'NAMES'
\uFEFFabcdef abc\uFEFFdef abcdef\uFEFF
\uFFFEabcdef abc\uFFFEdef abcdef\uFFFE
\u200D \u200C a\u200Db\u200Ccde
\u0001\uFEFF7\u001F\uFFFEf\u0008 \uFEFF\u0000abcd\uFFFE \uFFFE\u000012345
\uFEFF\uFEFF\uFEFF\uFEFF\uFEFF\uFEFF\uFEFF \uFFFE\uFEFF \uFEFF\uFFFE
abcdef\uD83D x\uDE00y ab\uD83D\uDE00
NAMES

# 5. A lock file of another user in a shared, sticky directory (live, or
# stale and not ours to remove) never keeps the game from starting. Making
# another user's file needs root.
if [ "$(id -u)" = 0 ] && [ "${as_plain_user[0]}" != none ]; then
    for kind in live stale; do
        setup
        shared=$case_dir/shared
        mkdir -p "$shared"
        if [ $kind = live ]; then
            printf '%s\nvesk\nsome-other-host\n' "$$" >"$shared/vesk.lock"
        else
            printf '999999\nvesk\n%s\n' "$(uname -n)" >"$shared/vesk.lock"
        fi
        # Where Qt falls back when the runtime directory is not private.
        mkdir -p "$shared/runtime-$(getent passwd 1000 | cut -d: -f1)"
        chown -R 12345:12345 "$shared"
        chmod 1777 "$shared"
        chmod 644 "$shared/vesk.lock"
        got=$(env XDG_CONFIG_HOME="$cfg" XDG_RUNTIME_DIR="$shared" TMPDIR="$shared" HOME="$case_dir/home" \
            XDG_CACHE_HOME="$case_dir/home/.cache" \
            "${as_plain_user[@]}" "$probe" start 2>/dev/null)
        expect "another user's $kind lock in a shared directory" "start: run 0:****** 0:****** 0:******" "$got"
    done
else
    echo "skip: another user's lock file (needs root and user namespaces)"
fi

# 6. The save's own file goes wrong (save_faults_shim): a value or a key
# reaches the disk changed, or fsync fails. Reading the file back, or the
# fsync before the rename, catches it: the player is told, the old file
# stays byte for byte, and no temporary file is left.
if [ -n "$save_shim" ]; then
    for fault in value key fsync; do
        why='書いたファイルを読み返すと、内容が違っていました。'
        [ $fault = fsync ] && why='書き込みの途中でエラーになりました。'
        setup
        game start record 0 50 OLD exit >/dev/null
        cp "$cfg/TAV.ini" "$case_dir/before.ini"
        got=$(env LD_PRELOAD="$save_shim" VESK_FAULT=$fault VESK_FAULT_NAME=/.TAV.ini. XDG_CONFIG_HOME="$cfg" \
            XDG_RUNTIME_DIR="$case_dir/run" HOME="$case_dir/home" XDG_CACHE_HOME="$case_dir/home/.cache" \
            "$probe" start record 1 60 NEW exit 2>/dev/null)
        expect "a $fault fault in the save: told why" "$old_table
$exit_prompt
$(failed_box "$why")
exit: stay" "$got"
        if cmp -s "$case_dir/before.ini" "$cfg/TAV.ini" && [ "$(ls -A "$cfg")" = TAV.ini ]; then
            ok "a $fault fault in the save: the old file as it was, nothing left beside it"
        else
            fail "a $fault fault in the save: the old file changed or something left: $(ls -A "$cfg" | tr '\n' ' ')"
        fi
    done
else
    fail "save faults: no shim given"
fi

# 7. A read-only lock place (a full one is in the tiny file system above).
if [ "${as_plain_user[0]:-}" = none ]; then
    echo "skip: read-only lock places (root, and no user namespaces to drop it in)"
else
    read_only() { chmod 500 "$1"; }
    for where in run cache; do
        for left in none killed; do
            setup
            lock_place_case $where $left read_only plain_game
        done
    done
fi

# 8. A FIFO at any per-user path the game reads at start (the records, the
# record flights, the flight log, the preferences, the lock) is never opened, since an open()
# would wait for a writer for good: the window comes up at once, the records
# told of as a file that cannot be read, and the FIFO stays.
if [ -n "$window_probe" ]; then
    for where in records flights log preferences lock; do
        setup
        case $where in
            records) fifo=$cfg/TAV.ini ;;
            flights) fifo=$cfg/TAV-VESK-record-flights.txt ;;
            log) fifo=$cfg/TAV-VESK-flight-log.txt ;;
            preferences) mkdir "$cfg/vesk" && fifo=$cfg/vesk/preferences.ini ;;
            lock) fifo=$case_dir/run/vesk.lock ;;
        esac
        mkfifo "$fifo"
        want='window shown, voice on'
        [ $where = records ] && want="box: 記録のファイルを読み込めませんでした。|$fifo|ふつうのファイルではありません。|記録なしで続けます。このファイルは、終了するときに名前を変えて残します。
$want"
        got=$(env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$cfg" XDG_RUNTIME_DIR="$case_dir/run" \
            HOME="$case_dir/home" XDG_CACHE_HOME="$case_dir/home/.cache" timeout 20 "$window_probe" 2>/dev/null)
        expect "a FIFO as the $where file: the window comes up" "$want" "$got"
        [ -p "$fifo" ] || fail "a FIFO as the $where file: the FIFO is gone"
    done
else
    fail "FIFOs: no window probe given"
fi

# 9. No usable runtime directory and a cache directory of another user's (as
# after sudo): the game's own config/vesk, left open to others by an older
# version, is made private and holds the lock, and a second game is refused.
# With that one another user's too, there is no private place at all: the
# game says so and plays, and its exit will not write over the table that
# another game saved meanwhile. Other users' directories need root.
if [ "$(id -u)" = 0 ] && [ "${as_plain_user[0]}" != none ]; then
    setup
    chmod 755 "$case_dir/run"
    mkdir -p "$case_dir/home/.cache" "$cfg/vesk"
    chown 12345:12345 "$case_dir/home/.cache"
    chmod 755 "$cfg/vesk"
    expect "no runtime or cache directory, the game's open config/vesk: one game at a time" \
        "start: run 0:****** 0:****** 0:******
start: another instance" "$(plain_game start sh "'$probe' start; true")"
    [ "$(stat -c %a "$cfg/vesk")" = 700 ] || fail "config/vesk not made private: $(stat -c %a "$cfg/vesk")"

    setup
    chmod 755 "$case_dir/run"
    mkdir -p "$case_dir/home/.cache" "$cfg/vesk"
    chown 12345:12345 "$case_dir/home/.cache" "$cfg/vesk"
    expect "no private place for the lock: told; the exit keeps what another game saved meanwhile" \
"box information: ほかに動いているゲームを確かめられません。次のどれも、自分だけが使えるフォルダーではありません。|$case_dir/run|$case_dir/home/.cache/vesk|$cfg/vesk|このまま遊べます。記録のファイルが、始めたあとでほかから書き換えられたときは、終了するときに上書きしません。
start: run 0:****** 0:****** 0:******
$exit_prompt
$(failed_box 'ゲームを始めたあとで、ほかから書き換えられています。その内容を消さないよう、上書きしません。')
exit: stay" "$(plain_game start sh "'$probe' start record 1 60 OTHER exit >/dev/null" record 0 50 MINE exit)"
    expect "no private place for the lock: the other game's records kept" \
        "start: run 0:****** 60:OTHER 0:******" "$(game start)"
else
    echo "skip: lock places of other users (needs root and user namespaces)"
fi

# 10. In a config directory others may write (shared with the world like
# /tmp, or with a group), another user points TAV.ini at a file of the
# player's. The link is not followed: the player is told at start, the exit
# fails and says why, and the file stays as it was. The player's own link
# there is followed. Another user's link needs root.
if [ "$(id -u)" = 0 ] && [ "${as_plain_user[0]}" != none ]; then
    for shared in 1777 2775; do
        setup
        echo 'the player'"'"'s notes' >"$case_dir/notes.txt"
        ln -s "$case_dir/notes.txt" "$cfg/TAV.ini"
        chown -h 12345:12345 "$cfg/TAV.ini"
        chmod "$shared" "$cfg"
        where="$cfg/TAV.ini → $case_dir/notes.txt"
        why='ほかのユーザーが作ったリンクです。ほかの人も書き込めるフォルダーにあるので、たどりません。'
        expect "another user's link in a directory of mode $shared: not followed" \
"box information: 記録のファイルを使えません。|$where|$why|記録なしで続けます。終了するときも、記録は保存しません。
start: run 0:****** 0:****** 0:******
$exit_prompt
box critical: 記録を保存できませんでした。|$where|$why|保存せずに終了しますか？
exit: stay" "$(plain_game start record 0 50 MINE exit)"
        [ "$(cat "$case_dir/notes.txt")" = "the player's notes" ] || fail "mode $shared: the notes were written over"
        chown -h 0:0 "$cfg/TAV.ini"
        expect "the player's own link in a directory of mode $shared: followed" \
"start: run 0:****** 0:****** 0:******
$exit_prompt
exit: close" "$(plain_game start record 0 50 MINE exit)"
        [ -L "$cfg/TAV.ini" ] && grep -q 'HSLN=MINE' "$case_dir/notes.txt" ||
            fail "mode $shared: the player's own link was not followed"
    done
else
    echo "skip: another user's link (needs root and user namespaces)"
fi

# 11. The records' place follows the XDG rules whatever the current
# directory: a relative XDG_CONFIG_HOME is ignored for ~/.config, so the
# records are found from anywhere.
setup
mkdir "$case_dir/here" "$case_dir/there"
(cd "$case_dir/here" && env XDG_CONFIG_HOME=rel XDG_RUNTIME_DIR="$case_dir/run" HOME="$case_dir/home" \
    "$probe" start record 0 50 HOME exit >/dev/null 2>&1)
expect "a relative XDG_CONFIG_HOME: ignored, the records in ~/.config, found from elsewhere" \
    "start: run 50:HOME 0:****** 0:******" \
    "$(cd "$case_dir/there" && env XDG_CONFIG_HOME=rel2 XDG_RUNTIME_DIR="$case_dir/run" HOME="$case_dir/home" \
        "$probe" start 2>/dev/null)"
[ -f "$case_dir/home/.config/TAV.ini" ] && [ ! -e "$case_dir/here/rel" ] ||
    fail "a relative XDG_CONFIG_HOME: the records went to $(cd "$case_dir" && find . -name TAV.ini)"

# 12. With no home to be had (HOME unset, or relative, and no absolute
# XDG_CONFIG_HOME) there is no place for the records: the player is told,
# plays, and the exit says that nothing was saved. As root the old way would
# write /.config, so this runs as a plain user.
if [ "${as_plain_user[0]:-}" = none ]; then
    echo "skip: no home (root, and no user namespaces to drop it in)"
else
    no_home='HOME も XDG_CONFIG_HOME も、絶対パスで設定されていません。'
    for home in unset relative; do
        setup
        if [ $home = unset ]; then unset_home=(-u HOME); else unset_home=(HOME=home); fi
        expect "HOME $home: told, played, nothing saved" \
"box information: 記録のファイルを使えません。|\$HOME|$no_home|記録なしで続けます。終了するときも、記録は保存しません。
start: run 0:****** 0:****** 0:******
$exit_prompt
box critical: 記録を保存できませんでした。|\$HOME|$no_home|保存せずに終了しますか？
exit: stay" "$(cd "$case_dir" && env -u XDG_CONFIG_HOME "${unset_home[@]}" XDG_RUNTIME_DIR="$case_dir/run" \
            "${as_plain_user[@]}" "$probe" start record 0 50 NOWHERE exit 2>/dev/null)"
        [ -z "$(find "$case_dir" -name TAV.ini)" ] || fail "HOME $home: records written to $(find "$case_dir" -name TAV.ini)"
    done
fi

# 13. The flight log's file, through the real window: the log read at start,
# then a crash, whose touchdown rewrites the file. A FIFO there is never
# opened, so nothing is taken from it, and the touchdown puts the log in its
# place. A file the game cannot read whole (over the log's 256 KiB, so not
# one it wrote, or not the player's to read) counts as no log, and the
# touchdown keeps it aside whole under a dated name rather than write over
# it: the player loses nothing and the log starts afresh.
# A link to the player's own file is read and written through, and stays a
# link. The directories the save makes are the player's alone.
if [ -n "$window_probe" ]; then
    window_user=()
    window_game() {
        env "$@" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$case_dir/run" HOME="$case_dir/home" \
            XDG_CACHE_HOME="$case_dir/home/.cache" timeout 20 "${window_user[@]}" "$window_probe" log fly log \
            2>/dev/null 3>&-
    }
    readonly crash_box='box: 着陸失敗です|着陸速度は計測不能です。|(着陸速度は20未満です。)'
    flown() { printf 'window shown, voice on\nflight log: %s\n%s\nfly: touchdown\nflight log: %s' "$1" "$crash_box" "$2"; }
    readonly logged='2026-12-14T06:30:12 landing 19 2 --height 406 0 on@55 off@195'
    # The log at $1 holds a header and flights: the new one last, after $2.
    holds_log() {
        local file=$1 before=${2:-}
        [ -f "$file" ] && [ "$(sed -n '1!p' "$file" | head -n -1)" = "$before" ] &&
            tail -n 1 "$file" | grep -Eq '^[-0-9T:]{19} crash unmeasurable - --height [0-9]+ 0$'
    }
    log=TAV-VESK-flight-log.txt

    # A FIFO with a writer and a log waiting in it: not one byte is taken.
    setup
    mkfifo "$cfg/$log"
    exec 3<>"$cfg/$log"
    printf '# VESK flight log\n%s\n' "$logged" >&3
    expect "flight log a FIFO with a log in it: the window comes up, nothing read" "$(flown 0 1)" \
        "$(window_game XDG_CONFIG_HOME="$cfg")"
    got=$(timeout 5 head -n 2 <&3)
    exec 3>&-
    [ "$got" = "# VESK flight log
$logged" ] || fail "flight log a FIFO: the game took from it; left: '$got'"
    holds_log "$cfg/$log" || fail "flight log a FIFO: the new log is not in its place"
    [ "$(ls -A "$cfg")" = "$log" ] || fail "flight log a FIFO: left beside the log: $(ls -A "$cfg")"

    # A file that cannot be read whole: over the cap, though its first lines
    # are a log, or not the player's to read (as a plain user). No log, and
    # kept aside whole.
    too_large() { { printf '# VESK flight log\n%s\n' "$logged"; yes '# padding' | head -c 300000; } >"$1"; }
    not_readable() { printf '# VESK flight log\n%s\n' "$logged" >"$1"; }
    for make in too_large not_readable; do
        window_user=()
        if [ $make = not_readable ]; then
            [ "${as_plain_user[0]:-}" = none ] && { echo "skip: flight log $make (root, no user namespaces)"; continue; }
            window_user=("${as_plain_user[@]}")
        fi
        setup
        $make "$case_dir/original"
        cp "$case_dir/original" "$cfg/$log"
        [ $make = not_readable ] && chmod 000 "$cfg/$log"
        expect "flight log $make: no log, the window comes up" "$(flown 0 1)" "$(window_game XDG_CONFIG_HOME="$cfg")"
        aside=$(ls -d "$cfg/$log".unreadable-* 2>/dev/null)
        [ -n "$aside" ] && chmod u+r "$aside"
        if cmp -s "$case_dir/original" "$aside"; then ok "flight log $make: kept aside whole as ${aside##*/}"; else
            fail "flight log $make: not kept aside whole (aside: '$aside')"
        fi
        holds_log "$cfg/$log" || fail "flight log $make: the new log is not in its place"
    done
    window_user=()

    # The player's own link, relative, to a log elsewhere.
    setup
    mkdir "$case_dir/logs"
    printf '# VESK flight log\n%s\n' "$logged" >"$case_dir/logs/mine.txt"
    ln -s ../logs/mine.txt "$cfg/$log"
    expect "flight log a link: read and written through" "$(flown 1 2)" "$(window_game XDG_CONFIG_HOME="$cfg")"
    [ -L "$cfg/$log" ] && holds_log "$case_dir/logs/mine.txt" "$logged" ||
        fail "flight log a link: not kept a link, or the flight not added at its end"
    [ "$(ls -A "$case_dir/logs")" = mine.txt ] || fail "flight log a link: left $(ls -A "$case_dir/logs")"

    # No config directory yet under a home open to others: ~/.config made
    # 0700, the home left as it is.
    setup
    expect "flight log with no config directory yet: written" "$(flown 0 1)" \
        "$(umask 022 && window_game -u XDG_CONFIG_HOME)"
    holds_log "$case_dir/home/.config/$log" || fail "no config directory yet: the log is not in ~/.config"
    modes=$(stat -c %a "$case_dir/home" "$case_dir/home/.config" 2>&1 | tr '\n' ' ')
    if [ "$modes" = "755 700 " ]; then ok "no config directory yet: ~/.config made 700, the home left 755"; else
        fail "no config directory yet: home and ~/.config are $modes, not 755 700"
    fi
else
    fail "flight log faults: no window probe given"
fi

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "all cases passed"
