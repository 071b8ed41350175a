#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) of the given screen size and stops the server
# afterwards, passing on the command's status. The server takes a free display number itself
# (-displayfd): tests started together never race for one, as xvfb-run --auto-servernum's can.
#
#     in_xvfb.sh WIDTHxHEIGHT COMMAND...
set -euo pipefail

size=$1
shift
work=$(mktemp -d)
server=
stop() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
server=$!
for _ in $(seq 200); do
    [[ -s $work/display ]] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "FAIL: Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
[[ -s $work/display ]] || { echo "FAIL: Xvfb named no display in 10 s" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

status=0
"$@" || status=$?
exit "$status"
