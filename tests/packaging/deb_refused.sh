#!/usr/bin/env bash
# Runs CPack as on a machine that lacks one of the tools the package's Depends are read with, and
# checks that it refuses with a message naming the tool, rather than making a package that apt
# installs and that cannot start.
#
# cpack also looks in its own prefix (/usr/bin), so hiding a tool needs both a PATH of chosen
# tools and an empty system prefix; CPack's own search for the tools then fails the same way.
#
#     deb_refused.sh CPACK BUILD-DIR WORK-DIR
set -euo pipefail
export LC_ALL=C.UTF-8

cpack=$1 build=$2 work=$3
tools=(dpkg dpkg-shlibdeps file)

fail() { echo "FAIL: $*" >&2; exit 1; }

for hidden in dpkg-shlibdeps file; do
    rm -rf "$work"
    mkdir -p "$work/bin"
    for tool in "${tools[@]}"; do
        [[ $tool == "$hidden" ]] || ln -s "$(command -v "$tool")" "$work/bin/$tool"
    done
    status=0
    output=$(PATH=$work/bin "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" \
        -D CMAKE_SYSTEM_PREFIX_PATH="$work/none" 2>&1) || status=$?
    if [[ $status -eq 0 ]]; then
        printf '%s\n' "$output"
        fail "cpack made a package without $hidden"
    fi
    # CMake wraps and re-spaces the message.
    message=$(tr -s ' \n' '  ' <<<"$output")
    if [[ $message != *"Cannot make the Debian package: $hidden not found"* ||
        $message != *'`script/install-deps --deb`'* ]]; then
        printf '%s\n' "$output"
        fail "without $hidden cpack failed, but not saying why and how to mend it"
    fi
    debs=$(find "$work/out" -name '*.deb' 2>/dev/null || true)
    [[ -z $debs ]] || fail "cpack failed without $hidden but left a package: $debs"
    echo "without $hidden: refused"
done
