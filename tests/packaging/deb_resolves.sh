#!/usr/bin/env bash
# Asks apt, offline, whether the package would install on a Debian 12 system: every dependency
# must be found in the local package lists. apt is given an empty package database, so nothing
# already installed on this machine can hide a dependency a fresh system lacks. Simulation only:
# nothing is installed.
#
#     deb_resolves.sh DEB-DIR
set -euo pipefail
export LC_ALL=C.UTF-8

debs=("$1"/*.deb)
deb=$(realpath "${debs[0]}")

fail() { echo "FAIL: $*" >&2; exit 1; }

lists=$(apt-get indextargets --format '$(FILENAME)' 'Created-By: Packages')
found=0
for list in $lists; do
    [[ -e $list ]] && found=1
done
[[ $found -eq 1 ]] || fail "apt has no package lists here; run 'apt-get update' first"
apt-get indextargets --format '$(CODENAME)' 'Created-By: Packages' | grep -qx bookworm ||
    fail "apt's package lists are not Debian 12 (bookworm) lists"

empty_status=$(mktemp)
trap 'rm -f "$empty_status"' EXIT
# No network, no lock to wait for: if apt cannot answer from the lists at once it fails.
if ! output=$(timeout 120 apt-get install --simulate --quiet \
        -o Dir::State::status="$empty_status" -o Debug::NoLocking=true \
        -o Acquire::Retries=0 "$deb" 2>&1); then
    printf '%s\n' "$output"
    fail "apt could not resolve the package's dependencies from the local package lists;" \
         "if they are old, run 'apt-get update' and try again"
fi
grep -E '^(Inst|Conf) kalvenor-drill ' <<<"$output" ||
    { printf '%s\n' "$output"; fail "apt's plan does not install kalvenor-drill"; }
echo "apt would install $(grep -c '^Inst ' <<<"$output") packages on an empty system"
