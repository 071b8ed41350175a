#!/usr/bin/env bash
# Starts the drill as a desktop does, without arguments and without a platform chosen, inside
# in_weston.sh, and finds its window on the compositor's screen: the light-green client area at
# its fixed size, 345 x 186. With xwayland the compositor also offers X, and the drill must be
# there: on Wayland, Qt 6.4 draws its own title bar with minimise and maximise buttons, and a
# maximised fixed-size window breaks the compositor's rules and ends the program.
#
#     session_test.sh PROGRAM wayland|xwayland
set -euo pipefail
export LC_ALL=C.UTF-8

program=$1 session=$2
log=$PWD/program.log

fail() {
    echo "FAIL: $*" >&2
    [[ -s $log ]] && { echo "--- program output:" >&2; cat "$log" >&2; }
    exit 1
}

"$program" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The longest unbroken runs of the window's own green across and down the compositor's screen:
# its client area has a green margin on the left and at the top, and the title-bar icon's
# smaller green does not reach that far.
green_area() {
    rm -f wayland-screenshot-*.png
    weston-screenshooter >/dev/null 2>&1 || return 0
    /usr/bin/python3 - wayland-screenshot-*.png <<'PY'
import sys
from PIL import Image

image = Image.open(sys.argv[1]).convert("RGB")
width, height = image.size
pixels = image.load()


def longest_run(lines):
    best = 0
    for line in lines:
        run = 0
        for point in line:
            run = run + 1 if pixels[point] == (128, 255, 128) else 0
            best = max(best, run)
    return best


across = longest_run([(x, y) for x in range(width)] for y in range(height))
down = longest_run([(x, y) for y in range(height)] for x in range(width))
print(f"{across}x{down}")
PY
}

area=
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    area=$(green_area)
    [[ $area == 345x186 ]] && break
    sleep 0.2
done
[[ $area == 345x186 ]] || fail "the window's green area on screen is '${area:-missing}', not 345x186"
echo "the window is on screen at 345 x 186"

if [[ $session == xwayland ]]; then
    window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -1) || true
    [[ -n $window ]] || fail "the window is not on the X display $DISPLAY"
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q "program specified minimum size: 345 by 186" <<<"$hints" &&
        grep -q "program specified maximum size: 345 by 186" <<<"$hints" ||
        fail "the window manager is not told that the size is fixed: $hints"
    echo "the window is on the X display $DISPLAY with a fixed size"
else
    [[ -z ${DISPLAY:-} ]] || fail "DISPLAY is set in a Wayland-only session"
fi
