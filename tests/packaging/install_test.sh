#!/usr/bin/env bash
# Installs the built drill under a throw-away prefix and checks the tree a desktop sees: the
# program, its menu entry, its AppStream listing, every icon size and the licence, all named by
# the one application id and free of the paths they were built or installed with.
#
#     install_test.sh BUILD-DIR STAGE-DIR PROJECT-VERSION APP-ID SHEET-APP-ID PRACTICE-APP-ID
#                     ICON-SIZE...
set -euo pipefail
export LC_ALL=C.UTF-8

build=$1 stage=$2 version=$3 app_id=$4 sheet_app_id=$5 practice_app_id=$6
icon_sizes=("${@:7}")

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$stage"
cmake --install "$build" --prefix "$stage/usr" >/dev/null
root=$stage/usr

expected=(
    bin/kalvenor-drill
    bin/kalvenor-sheet
    bin/kalvenor-practice
    share/man/man1/kalvenor-drill.1.gz
    share/man/man1/kalvenor-sheet.1.gz
    share/man/man1/kalvenor-practice.1.gz
    share/doc/kalvenor-drill/changelog.Debian.gz
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/doc/kalvenor-drill/copyright
    share/applications/$sheet_app_id.desktop
    share/metainfo/$sheet_app_id.metainfo.xml
    share/applications/$practice_app_id.desktop
    share/metainfo/$practice_app_id.metainfo.xml
)
for size in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    expected+=("share/icons/hicolor/${size}x${size}/apps/$sheet_app_id.png")
    expected+=("share/icons/hicolor/${size}x${size}/apps/$practice_app_id.png")
done
if ! diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort); then
    fail "the installed files differ from the expected tree (- expected, + installed)"
fi
[[ -x $root/bin/kalvenor-drill ]] || fail "bin/kalvenor-drill is not executable"

# Each theme directory holds a picture drawn at that size: PNG signature, then width and
# height as the first two fields of the IHDR chunk.
check_app() {
    local app_id=$1
    for size in "${icon_sizes[@]}"; do
        icon=$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png
        read -r signature < <(od -An -tx1 -N8 "$icon" | tr -d ' ')
        [[ $signature == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
        read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
        [[ "$width $height" == "$size $size" ]] || fail "$icon is ${width}x$height, not ${size}x$size"
    done

    local desktop=$root/share/applications/$app_id.desktop
    local metainfo=$root/share/metainfo/$app_id.metainfo.xml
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
}

# Each program has its own menu entry, listing and icons.
check_app "$app_id"
check_app "$sheet_app_id"
check_app "$practice_app_id"

# Installing under any prefix gives the same files: none may carry the prefix given at install
# time or the build tree.
for path in "$stage" "$build"; do
    if grep -rlF "$path" "$root/share"; then
        fail "the files above mention $path"
    fi
done
echo "installed tree under $root is complete"
