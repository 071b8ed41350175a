#!/usr/bin/env bash
# Unpacks the Debian package into a scratch folder and makes a sheet with its kalvenor-sheet,
# with no display at all, as a script over ssh would: the PDF comes out with its text readable.
#
#     deb_sheet.sh DEB-DIR WORK-DIR
set -euo pipefail
export LC_ALL=C.UTF-8

debs=("$1"/*.deb)
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/root"
dpkg-deb -x "${debs[0]}" "$work/root"
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR \
    "$work/root/usr/bin/kalvenor-sheet" --number 4242 --modes 1,2 --count 6 -o "$work/sheet.pdf" ||
    fail "kalvenor-sheet from the package failed"
text=$(pdftotext "$work/sheet.pdf" -)
grep -qF 'No. 004242' <<<"$text" || fail "the sheet's number is not in the PDF's text"
grep -qF '(6) ' <<<"$text" || fail "problem (6) is not in the PDF's text"
echo "the packaged kalvenor-sheet wrote a $(stat -c %s "$work/sheet.pdf")-byte PDF"
