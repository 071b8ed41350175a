#!/usr/bin/env bash
# The window looks the same whatever the desktop asks for: the program started plainly and
# started under a GTK desktop with a dark theme and large text, which it names explicitly, must
# draw the same pixels. Only the question and the answer differ, as every start draws afresh.
# Usage: fixed_look.sh PROGRAM OUTPUT_DIR; run inside an X session (tests/support/in_xvfb.sh).
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
log=$out/program.log

fail() {
    echo "FAIL: $*"
    [[ -s $log ]] && { echo "--- program output:"; cat "$log"; }
    exit 1
}

# The X server in_xvfb.sh started, whatever platform the calling shell names for Qt programs.
export QT_QPA_PLATFORM=xcb

# A GTK desktop of a user who wants large, dark text.
desktop=$out/desktop
mkdir -p "$desktop/gtk-3.0"
cat >"$desktop/gtk-3.0/settings.ini" <<'INI'
[Settings]
gtk-application-prefer-dark-theme=1
gtk-font-name=DejaVu Sans 16
INI

# Starts the program, waits until its window is drawn (the corner is the window's green) and
# saves it as PNG with the question and answer blacked out.
shoot() {
    local name=$1
    shift
    local options=()
    while [[ $# -gt 0 && $1 != -- ]]; do
        options+=("$1")
        shift
    done
    [[ $# -gt 0 ]] && shift
    env "${options[@]}" "$program" "$@" >"$log" 2>&1 &
    local pid=$!
    local id=""
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || fail "$name: the program ended without showing its window"
        id=$(xdotool search --onlyvisible --pid "$pid" --name Kalvenor 2>/dev/null | head -n 1) || true
        [[ -n $id ]] && break
        sleep 0.1
    done
    [[ -n $id ]] || { kill "$pid"; fail "$name: no window appeared on the X display within 20 s"; }
    local corner=""
    for _ in $(seq 100); do
        import -window "$id" "$out/$name-raw.png"
        corner=$(convert "$out/$name-raw.png" -format '%[pixel:p{343,2}]' info:)
        [[ $corner == "srgb(128,255,128)" ]] && break
        sleep 0.1
    done
    kill "$pid"
    wait "$pid" || true
    [[ $corner == "srgb(128,255,128)" ]] || fail "$name: window never drawn ($corner)"
    convert "$out/$name-raw.png" -fill black -draw "rectangle 16,88 240,112" \
        -draw "rectangle 48,120 240,136" "$out/$name.png"
}

shoot plain -u QT_QPA_PLATFORMTHEME -u GTK_THEME -u XDG_CURRENT_DESKTOP
shoot gtk QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CURRENT_DESKTOP=GNOME \
    XDG_CONFIG_HOME="$desktop"

# A desktop-wide widget style, as some desktops set for every Qt program.
shoot override QT_STYLE_OVERRIDE=Windows
# A style the user names for this run is the user's choice, and it shows.
shoot named -u QT_STYLE_OVERRIDE -- -style Windows

differing() {
    compare -metric AE "$out/plain.png" "$out/$1.png" "$out/difference-$1.png" 2>&1 || true
}
for desktop in gtk override; do
    pixels=$(differing $desktop)
    if [[ $pixels != 0 ]]; then
        echo "FAIL: $pixels pixels differ under the $desktop desktop (see $out/difference-$desktop.png)"
        exit 1
    fi
done
if [[ $(differing named) == 0 ]]; then
    echo "FAIL: a style named with -style did not reach the window"
    exit 1
fi
echo "the window looks the same under a dark GTK desktop and a desktop-wide style; -style works"
