# What every benchmark script sets up the same way, sourced by each of them: its command line, the
# build it times, a scratch folder, and for the window benchmarks a private X display and session
# bus, all taken down again when the script ends.
#
#   source "$(dirname "$0")/…/session.sh"
#   bench_arguments DEFAULT_RUNS "$@"   # sets build (default build/release) and runs
#   bench_build TARGET...               # configures if need be, builds, makes build absolute
#   bench_display                       # private Xvfb and D-Bus session bus, as on a desktop
#
# The scripts run from the repository's top folder, so BUILD_DIR is relative to it. $work is a
# private scratch folder, removed at the end.

set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# hyperfine, valgrind, the session bus and Xvfb, whichever of them are missing.
script/install-deps --bench
command -v hyperfine >/dev/null || { echo "hyperfine is missing" >&2; exit 1; }

bench_usage() {
    echo "usage: $0 [BUILD_DIR] [--runs N]" >&2
    exit 2
}

# [BUILD_DIR] [--runs N], in either order.
bench_arguments() {
    runs=$1
    shift
    build=build/release
    while [[ $# -gt 0 ]]; do
        case $1 in
            --runs)
                [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || bench_usage
                runs=$2
                shift 2
                ;;
            -*) bench_usage ;;
            *) build=$1; shift ;;
        esac
    done
}

# Only an optimised build is worth timing; the release preset's is configured if it is missing.
bench_build() {
    if [[ ! -f "$build/CMakeCache.txt" ]]; then
        [[ "$build" == build/release ]] || { echo "no CMake build in $build" >&2; exit 1; }
        cmake --preset release >/dev/null
    fi
    local build_type
    build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
    [[ "$build_type" == Release ]] || echo "warning: $build is a '$build_type' build, not Release" >&2
    cmake --build "$build" --target "$@"
    build=$(realpath "$build")
}

work=$(mktemp -d)
bench_xvfb_pid=
bench_bus_pid=
bench_cleanup() {
    [[ -n "$bench_bus_pid" ]] && kill "$bench_bus_pid" 2>/dev/null
    [[ -n "$bench_xvfb_pid" ]] && kill "$bench_xvfb_pid" 2>/dev/null &&
        wait "$bench_xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap bench_cleanup EXIT

# A private Xvfb display with no window manager, large enough for either window whole (the probe
# reads only what is on the screen) and black where no window has drawn yet; a session bus; and
# the programs' settings in a fresh folder of their own. Qt chooses its look as it would on a
# desktop that asks for none: whatever the caller's session set is unset.
bench_display() {
    # Xvfb picks a free display itself and writes its number once it accepts clients. Without
    # -noreset it resets whenever its last client leaves, and refuses the next one meanwhile.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    bench_xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$work/display" ]] && break
        sleep 0.05
    done
    [[ -s "$work/display" ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    DISPLAY=":$(cat "$work/display")"
    export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
    bench_bus_pid=$(cat "$work/bus.pid")
    DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
    export DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR \
        XDG_CURRENT_DESKTOP DESKTOP_SESSION
}

bench_load() {
    cut -d' ' -f1-3 /proc/loadavg
}
