#!/usr/bin/env bash
# The worksheet window as the Debian package delivers it: unpacks the package into a scratch
# folder (no installation), finds the menu entry "２次方程式のプリント", and starts what its Exec
# line names the way the menu does, with no arguments. The window's own check (caption, class,
# a PDF saved with Ctrl+S) then runs on it. Runs inside a private X server (tests/support/in_xvfb.sh).
#
#     deb_sheet_window.sh DEB-DIR WORK-DIR WINDOW-CHECK-SCRIPT APP-ID
set -euo pipefail
export LC_ALL=C.UTF-8

debs=("$1"/*.deb)
work=$2 window_check=$3 app_id=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/root"
dpkg-deb -x "${debs[0]}" "$work/root"
usr=$work/root/usr
desktop=$usr/share/applications/$app_id.desktop
[[ -f $desktop ]] || fail "the package has no menu entry $app_id.desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }

[[ $(key 'Name\[ja\]') == '２次方程式のプリント' ]] || fail "the menu shows '$(key 'Name\[ja\]')'"
[[ $(key Categories) == 'Education;Math;' ]] || fail "the entry's categories are '$(key Categories)'"
[[ -f $usr/share/icons/hicolor/48x48/apps/$(key Icon).png ]] || fail "no icon '$(key Icon)'"
read -r -a command <<<"$(key Exec | sed 's/%[fFuUdDnNickvm]//g')"
[[ ${#command[@]} -eq 1 ]] || fail "the menu entry passes arguments: ${command[*]}"
program=$usr/bin/${command[0]}
[[ -x $program ]] || fail "Exec runs '${command[0]}', which the package does not provide in /usr/bin"
[[ $(key StartupWMClass) == "$(basename "$program")" ]] ||
    fail "StartupWMClass '$(key StartupWMClass)' is not the window's class"

exec bash "$window_check" "$program" "$work/window"
