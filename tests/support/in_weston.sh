#!/usr/bin/env bash
# Runs a command inside a private headless Wayland compositor, on a socket in a runtime folder
# of its own, and stops the compositor afterwards. With --xwayland the compositor also offers an
# X server (XWayland) and DISPLAY names it. Screenshots (weston-screenshooter) land in WORK-DIR.
# Where weston (or, with --xwayland, Xwayland) is not installed, it says so and exits with
# status 77, which the tests that use it report as skipped.
#
#     in_weston.sh [--xwayland] WORK-DIR COMMAND...
set -euo pipefail

skip() {
    echo "SKIP: $* is not installed"
    exit 77
}

xwayland=()
if [[ $1 == --xwayland ]]; then
    xwayland=(--xwayland)
    shift
fi
work=$1
shift

command -v weston >/dev/null || skip weston
[[ ${#xwayland[@]} -eq 0 ]] || command -v Xwayland >/dev/null || skip Xwayland

fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/weston.log ]] && { echo "--- weston's log:" >&2; cat "$work/weston.log" >&2; }
    exit 1
}

rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export WAYLAND_DISPLAY=wayland-test
# The command chooses its platform itself; nothing from the calling session leaks in.
unset DISPLAY QT_QPA_PLATFORM

# --debug offers the screenshot protocol; the pixman renderer needs no GPU.
weston --backend=headless-backend.so --use-pixman --width=800 --height=600 --idle-time=0 \
    --socket="$WAYLAND_DISPLAY" --debug "${xwayland[@]}" >"$work/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null || true' EXIT

ready() {
    [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || return 1
    [[ ${#xwayland[@]} -eq 0 ]] || grep -q "xserver listening on display" "$work/weston.log"
}
for _ in $(seq 100); do
    ready && break
    kill -0 "$weston" 2>/dev/null || fail "weston stopped at start"
    sleep 0.1
done
ready || fail "weston did not come up within 10 s"
if [[ ${#xwayland[@]} -gt 0 ]]; then
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -1)
    export DISPLAY
fi

cd "$work"
"$@"
