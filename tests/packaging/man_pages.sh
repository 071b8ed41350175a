#!/usr/bin/env bash
# Checks the installed manual pages as man shows them: each formats without a warning, and
# kalvenor-sheet's and kalvenor-practice's pages describe every option their --help lists.
#
#     man_pages.sh STAGE-DIR
set -euo pipefail
export LC_ALL=C.UTF-8 MANWIDTH=80

root=$1/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

for program in kalvenor-drill kalvenor-sheet kalvenor-practice; do
    page=$root/share/man/man1/$program.1.gz
    [[ -f $page ]] || fail "no manual page for $program"
    warnings=$(man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man warns about $program.1: $warnings"
done

for program in kalvenor-sheet kalvenor-practice; do
    page=$(man -E UTF-8 -l "$root/share/man/man1/$program.1.gz" 2>/dev/null)
    options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/$program" --help |
        grep -oE -- '--[a-z][a-z-]*' | sort -u)
    [[ -n $options ]] || fail "$program --help lists no options"
    for option in $options; do
        grep -qF -- "$option" <<<"$page" || fail "the manual page of $program lacks $option"
    done
    echo "$program's manual page covers: $(echo $options)"
done
echo "manual pages format cleanly"
