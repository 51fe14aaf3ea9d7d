#!/usr/bin/env bash
# The portable folder on a computer without Qt: a minimal Debian root holding only what the folder
# leaves to the machine (the C and C++ runtimes, Xvfb with the X client libraries, fontconfig
# with one font, GL), no Qt package. The archive is unpacked onto a private tmpfs "stick" inside
# the root; there the strip is drawn, F10 writes the data folder and the maker's folder beside
# it, and OrbiloHelp starts from the folder's Help/.
#
# Usage: portable-root.sh BIN_DIR ROOT QT_PLUGIN...
# ROOT (or $ORBILO_PORTABLE_ROOT) is the root, made there by debootstrap when missing and reused
# afterwards; $ORBILO_DEBIAN_MIRROR names the package server (deb.debian.org unless set). The
# check needs root (chroot, mounts); without it, or when no root can be made, it says "skipped"
# and ends with 77 (or fails, when ORBILO_REQUIRE_PORTABLE_ROOT is set).
set -euo pipefail
here=$(dirname "$(realpath "$0")")

if [[ "${1:-}" != --inside ]]; then
    bin=$(realpath "$1")
    root=$(realpath -m "${ORBILO_PORTABLE_ROOT:-$2}")
    shift 2
    # CI sets ORBILO_REQUIRE_PORTABLE_ROOT: there a root must be had, and not having one fails.
    skip() {
        if [[ -n "${ORBILO_REQUIRE_PORTABLE_ROOT:-}" ]]; then echo "FAIL: $*" >&2; exit 1; fi
        echo "e2e: skipped: $*"
        exit 77
    }
    [[ $(id -u) -eq 0 ]] || skip "the check needs root for chroot and its mounts"
    command -v unshare >/dev/null || skip "unshare is missing"
    # What the folder leaves to the machine, and nothing of Qt.
    packages=xvfb,libx11-6,libx11-xcb1,libxau6,libxdmcp6,libxcb1,libxcb-randr0,libxcb-render0,libxcb-shape0
    packages+=,libxcb-shm0,libxcb-sync1,libxcb-xfixes0,libxcb-xkb1,libsm6,libice6,libfontconfig1,libfreetype6
    packages+=,fonts-dejavu-core,libegl1,libglx0,libopengl0,libgl1
    if [[ ! -x "$root/usr/bin/Xvfb" ]]; then
        command -v debootstrap >/dev/null || skip "no prepared root at $root and no debootstrap (tools/install-deps)"
        echo "e2e: making a minimal Debian root at $root (once; it is reused)"
        rm -rf "$root.partial"
        mkdir -p "$(dirname "$root")"
        if ! debootstrap --variant=minbase --include="$packages" bookworm "$root.partial" \
            "${ORBILO_DEBIAN_MIRROR:-http://deb.debian.org/debian}" >"$root.log" 2>&1; then
            tail -n 5 "$root.log"
            rm -rf "$root.partial"
            skip "debootstrap could not make the root (log: $root.log)"
        fi
        rm -f "$root.partial"/var/cache/apt/archives/*.deb
        rm -rf "$root"
        mv "$root.partial" "$root"
    fi
    qt=$(chroot "$root" dpkg-query -W -f='${Package}\n' 2>/dev/null | grep -i 'qt' || true)
    [[ -z "$qt" ]] || { echo "FAIL: the root holds Qt packages: $qt" >&2; exit 1; }
    qt=$(find "$root/usr" "$root/opt" -name 'libQt*' 2>/dev/null | head -n 3)
    [[ -z "$qt" ]] || { echo "FAIL: the root holds Qt libraries: $qt" >&2; exit 1; }
    exec unshare -m --propagation private bash "$0" --inside "$bin" "$root" "$@"
fi

# Inside a private mount namespace: nothing mounted here is seen outside, and all of it goes when
# the check ends.
shift
bin=$1 root=$2
shift 2
source "$here/lib.sh"

"$here/../make-portable" "$bin" "$E2E_TMP/made/Orbilo-portable" "$@" >"$E2E_TMP/make.log" 2>&1 ||
    fail "make-portable failed: $(cat "$E2E_TMP/make.log")"

mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmp "$root/tmp"
mkdir -p "$root/media/stick" "$root/home/ann"
mount -t tmpfs -o size=256m,mode=0755 orbilo-stick "$root/media/stick"
mount -t tmpfs -o mode=0755 home "$root/home/ann"
tar -xzf "$E2E_TMP/made/Orbilo-portable.tar.gz" -C "$root/media/stick"
mkdir -p "$root/home/ann/.config/RavuVod" "$root/tmp/runtime"
chmod 700 "$root/tmp/runtime"
printf '[NidraBhanga]\nNickName=Ann\n' >"$root/home/ann/.config/RavuVod/RavuVod.ini"

# The X server of the root itself; this side reaches it through its abstract socket.
mkfifo "$E2E_TMP/displayfd"
chroot "$root" /usr/bin/Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -noreset -nolisten tcp \
    3>"$E2E_TMP/displayfd" 2>"$E2E_TMP/xvfb.log" &
XVFB_PID=$!
read -r -t 20 display <"$E2E_TMP/displayfd" || fail "Xvfb in the root did not start: $(cat "$E2E_TMP/xvfb.log")"
export DISPLAY=":$display"

# in_root FOLDER PROGRAM: runs PROGRAM from FOLDER inside the root with a bare environment, in
# place of the calling (sub)shell, so that `in_root ... &` gives the program's own process id.
in_root() {
    exec chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/ann XDG_CONFIG_HOME=/home/ann/.config \
        XDG_RUNTIME_DIR=/tmp/runtime LANG=C.UTF-8 DISPLAY="$DISPLAY" \
        /bin/sh -c 'cd "$0" && exec "$1"' "$1" "$2" >>"$E2E_TMP/programs.log" 2>&1
}
shots=${ORBILO_SCREENSHOTS:-}
stick=/media/stick/Orbilo-portable

in_root "$stick" ./Orbilo.bin &
orbilo=$!
E2E_PIDS+=("$orbilo")
strip=$(e2e_wait_window Orbilo 30) || fail "no strip in the root: $(cat "$E2E_TMP/programs.log")"
# The first start from this stick greets the user; its text needs the machine's fonts.
if notice=$(e2e_wait_window "Message For - Ann" 5); then
    sleep 0.5
    [[ -n "$shots" ]] && e2e_screenshot "$shots/portable-root-first-start.png"
    xdotool windowfocus --sync "$notice" key Return
fi
sleep 0.5
import -window "$strip" "$E2E_TMP/strip.png"
[[ -n "$shots" ]] && e2e_screenshot "$shots/portable-root-strip.png"
# Drawn, not an empty frame: the strip's buttons and pictures give it many colours.
colours=$(identify -format '%k' "$E2E_TMP/strip.png")
((colours > 20)) || fail "the strip shows only $colours colours"
# The maps name files as this side sees them, below the root.
loaded=$(grep -o '/[^ ]*\.so[^ ]*' "/proc/$orbilo/maps" | sed "s|^$root||" | sort -u)
grep -q "^$stick/lib/libQt6Widgets.so.6\$" <<<"$loaded" || fail "Qt was not loaded from the stick: $loaded"
grep -q "^$stick/plugins/platforms/libqxcb.so\$" <<<"$loaded" || fail "the X platform plugin was not loaded from the stick"

xdotool windowfocus --sync "$strip" key F10
e2e_wait_exit "$orbilo" 15 || fail "F10 did not end Orbilo"
[[ "$E2E_STATUS" == 0 ]] || fail "Orbilo ended with $E2E_STATUS: $(cat "$E2E_TMP/programs.log")"
for file in Orbilo-portable/Orbilo/Set.Korrin Orbilo-portable/Orbilo/MediaSet.Korrin Korrin/VajanGuru.Korrin; do
    [[ -s "$root/media/stick/$file" ]] || fail "F10 left no $file on the stick: $(cd "$root/media/stick" && find . -path ./Orbilo-portable/lib -prune -o -print)"
done

in_root "$stick/Help" ./OrbiloHelp.bin &
help=$!
E2E_PIDS+=("$help")
window=$(e2e_wait_window 'Help - Orbilo' 30) || fail "no help window in the root: $(cat "$E2E_TMP/programs.log")"
sleep 0.5
[[ -n "$shots" ]] && e2e_screenshot "$shots/portable-root-help.png"
grep -q " $root$stick/lib/libQt6Widgets.so.6\$" "/proc/$help/maps" || fail "the help did not load Qt from the stick"
e2e_running "$help" || fail "the help ended"
note "in a root without Qt ($(du -sh "$root/media/stick/Orbilo-portable" | cut -f1) on the stick): the strip was drawn ($colours colours), F10 wrote the data folder, OrbiloHelp started from Help/"
note "left to the machine: $(grep -v "^$stick/" <<<"$loaded" | xargs -n1 basename | tr '\n' ' ')"
