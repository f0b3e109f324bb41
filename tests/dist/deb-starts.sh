#!/bin/sh
# Unpacks the Debian package into a scratch root, checks what it lays out, and
# starts the game the way its menu entry does: the entry's Exec, run in the
# entry's Path. Needs an X server (run under xvfb-run).
#
#   sh deb-starts.sh PACKAGE.deb
set -eu

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ $# -eq 1 ] || fail "usage: $0 PACKAGE.deb"
deb=$1
[ -f "$deb" ] || fail "there is no $deb"

root=$(mktemp -d)
game=
cleanup() {
    if [ -n "$game" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

dpkg-deb -x "$deb" "$root"

fields=$(dpkg-deb -f "$deb" Package Section Depends)
for wanted in "Package: zeradeza" "Section: games"; do
    printf '%s\n' "$fields" | grep -qx "$wanted" || fail "control file lacks '$wanted'"
done
depends=$(printf '%s\n' "$fields" | sed -n 's/^Depends: //p' | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6sql6-sqlite libturbojpeg0 \
               fonts-liberation2 fonts-urw-base35; do
    printf '%s\n' "$depends" | grep -qx "$package" || fail "Depends lacks $package"
done

for file in usr/games/Zeradeza \
            usr/share/zeradeza/Pictures/0.jpg usr/share/zeradeza/Pictures/1.jpg \
            usr/share/zeradeza/Pictures/2.jpg usr/share/zeradeza/Pictures/3.jpg \
            usr/share/zeradeza/Pictures/4.jpg usr/share/zeradeza/Pictures/5.jpg \
            usr/share/zeradeza/Pictures/6.jpg \
            usr/share/applications/org.zeradeza.Zeradeza.desktop \
            usr/share/metainfo/org.zeradeza.Zeradeza.metainfo.xml \
            usr/share/man/man6/Zeradeza.6.gz; do
    [ -f "$root/$file" ] || fail "the package lacks /$file"
done
# Nothing may land outside /usr, least of all in /usr/local.
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
[ ! -e "$root/usr/local" ] || fail "the package installs into /usr/local"

desktop="$root/usr/share/applications/org.zeradeza.Zeradeza.desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
exec_line=$(entry Exec)
path_line=$(entry Path)
icon=$(entry Icon)

case "$exec_line" in
    /*) ;;
    *) fail "Exec is not an absolute path: $exec_line" ;;
esac
executable="$root$exec_line"
[ -f "$executable" ] && [ -x "$executable" ] || fail "Exec names $exec_line, which the package does not hold"
[ -d "$root$path_line/Pictures" ] || fail "Path $path_line holds no Pictures folder in the package"

for size in 16 22 24 32 48 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] \
        || fail "no ${size}x${size} icon for Icon=$icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon for Icon=$icon"
grep -q '<launchable type="desktop-id">org.zeradeza.Zeradeza.desktop</launchable>' \
    "$root/usr/share/metainfo/org.zeradeza.Zeradeza.metainfo.xml" \
    || fail "the metainfo does not launch the installed desktop entry"

# The installed game stands on system libraries alone.
if readelf -d "$executable" | grep -Eq '\((RPATH|RUNPATH)\)'; then
    fail "$exec_line keeps a library search path: $(readelf -d "$executable" | grep -E 'R(UN)?PATH')"
fi
if ldd "$executable" | grep -q 'not found'; then
    ldd "$executable" | grep 'not found' >&2
    fail "$exec_line needs libraries this system lacks"
fi

log="$root/game.log"
cd "$root$path_line"
"$executable" >"$log" 2>&1 &
game=$!

# The main window, not an error box with the same title: a box about a missing
# picture would come up under the same name.
window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$game" --name '^Zeradeza$' | head -n 1) || true
if [ -z "$window" ]; then
    cat "$log" >&2
    fail "no window titled Zeradeza showed within 20 s"
fi
# A box lists "normal" too, after "dialog"; the first type is the one meant.
type=$(xprop -id "$window" _NET_WM_WINDOW_TYPE | sed 's/^[^=]*= *//; s/,.*//')
[ "$type" = _NET_WM_WINDOW_TYPE_NORMAL ] || fail "the window is a $type, not the main window: $(cat "$log")"

kill -0 "$game" 2>/dev/null || fail "the game quit after showing its window"
echo "PASS: $exec_line showed its window from $path_line"
