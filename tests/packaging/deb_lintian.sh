#!/usr/bin/env bash
# Runs Debian's package checker on the .deb: no errors, and none of the tags for a package
# without a changelog or without manual pages.
#
#     deb_lintian.sh DEB-DIR
set -euo pipefail
export LC_ALL=C.UTF-8

debs=("$1"/*.deb)
fail() { echo "FAIL: $*" >&2; exit 1; }

# lintian's own exit status follows its tag severities, which change between its versions.
report=$(lintian --tag-display-limit 0 "${debs[0]}" 2>/dev/null || true)
printf '%s\n' "$report"
if grep -E '^E: ' <<<"$report"; then
    fail "lintian reports errors"
fi
for tag in no-changelog no-manual-page binary-without-manpage; do
    if grep -qE ": $tag( |$)" <<<"$report"; then
        fail "lintian reports $tag"
    fi
done
