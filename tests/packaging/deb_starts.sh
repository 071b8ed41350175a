#!/usr/bin/env bash
# Unpacks the Debian package into a scratch folder (no installation), starts the program the way
# a desktop menu does, through the Exec line of the packaged menu entry, and checks the window a
# user gets: its caption, its icon, the class the menu entry matches it by, and a clean exit when
# it is asked to close. Runs inside a private X server (tests/support/in_xvfb.sh).
#
#     deb_starts.sh DEB-DIR WORK-DIR CLOSE-REQUEST-TOOL APP-ID CAPTION
set -euo pipefail
export LC_ALL=C.UTF-8

debs=("$1"/*.deb)
work=$2 close_request=$3 app_id=$4 caption=$5

fail() {
    echo "FAIL: $*" >&2
    [[ -s ${log:-} ]] && { echo "--- program output:" >&2; cat "$log" >&2; }
    exit 1
}

rm -rf "$work"
mkdir -p "$work/root" "$work/runtime"
chmod 700 "$work/runtime"
log=$work/program.log
dpkg-deb -x "${debs[0]}" "$work/root"
usr=$work/root/usr
desktop=$usr/share/applications/$app_id.desktop
[[ -f $desktop ]] || fail "the package has no menu entry $app_id.desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }

# Field codes (%f, %U, ...) stand for files to open; the drill is started with none.
read -r -a command <<<"$(key Exec | sed 's/%[fFuUdDnNickvm]//g')"
[[ ${#command[@]} -gt 0 ]] || fail "the menu entry has no Exec line"
export PATH=$usr/bin:$PATH
[[ $(command -v "${command[0]}") == "$usr/bin/"* ]] ||
    fail "Exec runs '${command[0]}', which the package does not provide in /usr/bin"

export XDG_DATA_DIRS=$usr/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
export XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
"${command[@]}" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1) || true
[[ -n $window ]] || fail "no window appeared within 20 s"
echo "window $window appeared"

property() { xprop -id "$window" -notype "$1"; }
[[ $(property _NET_WM_NAME) == "_NET_WM_NAME = \"$caption\"" ]] ||
    fail "caption is $(property _NET_WM_NAME)"
[[ $(property WM_NAME) == "WM_NAME = \"$caption\"" ]] || fail "caption is $(property WM_NAME)"

icon=$(property _NET_WM_ICON)
for size in 16 32; do
    grep -q "Icon ($size x $size)" <<<"$icon" || fail "the window's icon has no $size x $size picture"
done

# The menu entry's StartupWMClass must equal the class part of WM_CLASS, or docks and task
# bars show the running window apart from its menu entry.
wm_class=$(property WM_CLASS)
[[ $wm_class == "WM_CLASS = \""*"\", \"$(key StartupWMClass)\"" ]] ||
    fail "$wm_class does not match StartupWMClass=$(key StartupWMClass)"
echo "caption, icon and $wm_class as expected"

"$close_request" "$window"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program is still running 10 s after its window was closed"
status=0
wait "$pid" || status=$?
trap - EXIT
[[ $status -eq 0 ]] || fail "the program exited with status $status"
echo "closed cleanly"
