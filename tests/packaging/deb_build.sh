#!/usr/bin/env bash
# Makes the Debian package from the already-built program with CPack and checks its control
# fields: the libraries it needs come from the binary itself, the label font is added by hand.
#
#     deb_build.sh BUILD-DIR OUTPUT-DIR PROJECT-VERSION
set -euo pipefail
export LC_ALL=C.UTF-8

build=$1 out=$2 version=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out"
debs=("$out"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one .deb in $out, found: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
echo "$(basename "$deb")"
echo "Depends: $(field Depends)"

[[ $(field Package) == kalvenor-drill ]] || fail "package name is '$(field Package)'"
[[ $(field Version) == "$version"-* ]] || fail "package version '$(field Version)' is not $version"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] ||
    fail "architecture is '$(field Architecture)'"

# A package that names only the font installs, and then cannot start.
depends=", $(field Depends),"
for needed in fonts-ipafont-gothic libqt6sql6-sqlite libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    [[ $depends == *", $needed"[\ ,]* ]] || fail "Depends does not name $needed"
done
