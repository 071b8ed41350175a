#!/usr/bin/env python3
"""The short table of run-startup-bench, from what hyperfine, /proc and callgrind left in WORK."""

import json
import statistics
import sys
from collections import defaultdict
from pathlib import Path

TARGET_RATIO = 1.10
INSTRUCTIONS_TARGET_RATIO = 0.90
SETTINGS = ("plain", "GNOME")
PROGRAMS = ("drill", "bare")


def read_figures(work: Path, settle_s: str, idle_s: str):
    launch = {}
    for setting in SETTINGS:
        for result in json.loads((work / f"launch-{setting}.json").read_text())["results"]:
            launch[setting, result["command"]] = [t * 1000 for t in result["times"]]
    idle = defaultdict(list)
    for line in (work / "idle.txt").read_text().splitlines():
        setting, program, rss_kib, idle_ns, slices, theme = line.split()
        idle[setting, program].append((int(rss_kib) / 1024, int(idle_ns), int(slices), theme))
    instructions = {}
    for line in (work / "instructions.txt").read_text().splitlines():
        setting, program, total = line.split()
        instructions[setting, program] = int(total)
    return launch, idle, instructions


def verdict(ratio: float, target: float) -> str:
    if ratio <= target:
        return f"{ratio:.3f} met"
    return f"{ratio:.3f} missed by {ratio - target:.3f}"


def main() -> None:
    work, settle_s, idle_s = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    launch, idle, instructions = read_figures(work, settle_s, idle_s)
    median_ms = {key: statistics.median(times) for key, times in launch.items()}
    median_mib = {key: statistics.median(r[0] for r in runs) for key, runs in idle.items()}

    print(f"{'':14}{'launch to drawn, ms':>26}{'resident MiB':>15}{'start-up':>14}  theme")
    print(f"{'':14}{'median [min..max]':>26}{'median':>15}{'Mi instr.':>14}")
    for setting in SETTINGS:
        for program in PROGRAMS:
            key = setting, program
            times = launch[key]
            spread = f"{median_ms[key]:.1f} [{min(times):.1f}..{max(times):.1f}]"
            themes = ",".join(sorted({r[3] for r in idle[key]}))
            print(f"{setting:6}{program:8}{spread:>26}{median_mib[key]:>15.2f}"
                  f"{instructions[key] / 2**20:>14.1f}  {themes}")

    print(f"\nratio of medians (launch, memory: target <= {TARGET_RATIO:.2f}; "
          f"instructions: stretch <= {INSTRUCTIONS_TARGET_RATIO:.2f})")
    for label, drill, bare in (("drill / bare, plain", "plain", "plain"),
                               ("drill / bare, GNOME", "GNOME", "GNOME"),
                               ("drill GNOME / bare plain", "GNOME", "plain")):
        d, b = (drill, "drill"), (bare, "bare")
        print(f"  {label:26} launch {verdict(median_ms[d] / median_ms[b], TARGET_RATIO):20}"
              f" memory {verdict(median_mib[d] / median_mib[b], TARGET_RATIO):20}"
              f" instructions {verdict(instructions[d] / instructions[b], INSTRUCTIONS_TARGET_RATIO)}")

    drill_idle = [r for s in SETTINGS for r in idle[s, "drill"]]
    worst_ns = max(r[1] for r in drill_idle)
    worst_slices = max(r[2] for r in drill_idle)
    print(f"\ndrill's CPU over {idle_s} s of idling from {settle_s} s after it was drawn, worst of "
          f"{len(drill_idle)} launches: {worst_ns / 1000:.0f} µs on {worst_slices} wake-ups: "
          f"{'met, zero' if worst_ns == 0 else 'missed, not zero'}")
    bare_idle = [r for s in SETTINGS for r in idle[s, "bare"]]
    print(f"(bare window, worst: {max(r[1] for r in bare_idle) / 1000:.0f} µs on "
          f"{max(r[2] for r in bare_idle)} wake-ups)")

    print("\none press of 出題, labels repainted:")
    for line in (work / "press.txt").read_text().splitlines():
        setting, *unit, value = line.split()
        print(f"  {setting:6} {value:>10} {' '.join(unit)}")


if __name__ == "__main__":
    main()
