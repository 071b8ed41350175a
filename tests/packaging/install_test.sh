#!/usr/bin/env bash
# Installs the built drill under a throw-away prefix and checks the tree a desktop sees: the
# program, its menu entry, its AppStream listing, every icon size and the licence, all named by
# the one application id and free of the paths they were built or installed with.
#
#     install_test.sh BUILD-DIR STAGE-DIR PROJECT-VERSION APP-ID ICON-SIZE...
set -euo pipefail
export LC_ALL=C.UTF-8

build=$1 stage=$2 version=$3 app_id=$4
icon_sizes=("${@:5}")

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$stage"
cmake --install "$build" --prefix "$stage/usr" >/dev/null
root=$stage/usr

expected=(
    bin/kalvenor-drill
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/doc/kalvenor-drill/copyright
)
for size in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
if ! diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort); then
    fail "the installed files differ from the expected tree (- expected, + installed)"
fi
[[ -x $root/bin/kalvenor-drill ]] || fail "bin/kalvenor-drill is not executable"

# Each theme directory holds a picture drawn at that size: PNG signature, then width and
# height as the first two fields of the IHDR chunk.
for size in "${icon_sizes[@]}"; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    read -r signature < <(od -An -tx1 -N8 "$icon" | tr -d ' ')
    [[ $signature == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
    [[ "$width $height" == "$size $size" ]] || fail "$icon is ${width}x$height, not ${size}x$size"
done

desktop=$root/share/applications/$app_id.desktop
metainfo=$root/share/metainfo/$app_id.metainfo.xml
key() { sed -n "s/^$1=//p" "$desktop"; }

[[ $(key Icon) == "$app_id" ]] || fail "the menu entry's Icon is '$(key Icon)', not $app_id"
# A bare program name, found on the PATH, keeps the entry right under any prefix.
read -r program _ <<<"$(key Exec)"
[[ $program != */* ]] || fail "the menu entry runs '$program' by path, not by name"
[[ -x $root/bin/$program ]] || fail "the menu entry runs '$program', which is not installed in bin"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[[ $newest == "$version" ]] || fail "the metainfo's newest release is '$newest', the program is $version"

# Installing under any prefix gives the same files: none may carry the prefix given at install
# time or the build tree.
for path in "$stage" "$build"; do
    if grep -rlF "$path" "$root/share"; then
        fail "the files above mention $path"
    fi
done
echo "installed tree under $root is complete"
