#!/usr/bin/env bash
# Runs a checker and fails on any message from it, not only on its exit status:
# desktop-file-validate prints warnings and hints but still exits 0 for them.
set -uo pipefail
output=$("$@" 2>&1)
status=$?
[[ -n $output ]] && printf '%s\n' "$output"
if [[ $status -ne 0 || -n $output ]]; then
    echo "FAIL: $1 reported problems (exit status $status)" >&2
    exit 1
fi
echo "$1: no messages"
