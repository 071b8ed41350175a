#!/usr/bin/env bash
# The practice program as the Debian package delivers it, unpacked into a scratch folder: its
# menu entry "２次方程式の練習" with its icon, and its command line with no display at all —
# --version, --help, and a wrong count refused in one line with status 2.
#
#     deb_practice.sh DEB-DIR WORK-DIR APP-ID VERSION
set -euo pipefail
export LC_ALL=C.UTF-8

debs=("$1"/*.deb)
work=$2 app_id=$3 version=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/root"
dpkg-deb -x "${debs[0]}" "$work/root"
usr=$work/root/usr
desktop=$usr/share/applications/$app_id.desktop
[[ -f $desktop ]] || fail "the package has no menu entry $app_id.desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(key 'Name\[ja\]') == '２次方程式の練習' ]] || fail "the menu shows '$(key 'Name\[ja\]')'"
[[ $(key Name) == 'Quadratic Equation Practice' ]] || fail "the English name is '$(key Name)'"
[[ $(key Categories) == Education\;* ]] || fail "the entry's categories are '$(key Categories)'"
[[ $(key Exec) == kalvenor-practice ]] || fail "the entry runs '$(key Exec)'"
[[ -f $usr/share/icons/hicolor/48x48/apps/$(key Icon).png ]] || fail "no icon '$(key Icon)'"
[[ -f $usr/share/metainfo/$app_id.metainfo.xml ]] || fail "no AppStream listing"

program=$usr/bin/kalvenor-practice
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }
[[ $(no_display --version) == "kalvenor-practice $version" ]] || fail "--version: $(no_display --version)"
no_display --help | grep -q -- '--number' || fail "--help does not name --number"
status=0
err=$(no_display --count 99 2>&1 >/dev/null) || status=$?
[[ $status == 2 ]] || fail "--count 99 ended with status $status, not 2"
[[ $(wc -l <<<"$err") == 1 && $err == 'kalvenor-practice: --count: '* ]] || fail "--count 99 said: $err"
echo "the packaged kalvenor-practice has its menu entry, icon and command line"
