#!/usr/bin/env python3
"""The short table of run-startup-bench, from what hyperfine left in OUT and /proc and callgrind
in WORK."""

import json
import statistics
import sys
from collections import defaultdict
from pathlib import Path

TARGET_RATIO = 1.10
INSTRUCTIONS_TARGET_RATIO = 0.90
SETTINGS = ("plain", "GNOME")
PROGRAMS = ("drill", "bare")


def read_figures(work: Path, out: Path):
    launch = defaultdict(list)
    cpu_ms = defaultdict(list)
    for setting in SETTINGS:
        for rounds in sorted(out.glob(f"launch-{setting}-*.json")):
            for result in json.loads(rounds.read_text())["results"]:
                key = setting, result["command"]
                launch[key] += [t * 1000 for t in result["times"]]
                cpu_ms[key].append((result["user"] + result["system"]) * 1000)
    idle = defaultdict(list)
    for line in (work / "idle.txt").read_text().splitlines():
        setting, program, rss_kib, idle_ns, slices, theme = line.split()
        idle[setting, program].append((int(rss_kib) / 1024, int(idle_ns), int(slices), theme))
    instructions = {}
    for line in (work / "instructions.txt").read_text().splitlines():
        setting, program, total = line.split()
        instructions[setting, program] = int(total)
    return launch, cpu_ms, idle, instructions


def ratio(value: float, target: float) -> str:
    return f"{value:.3f}" + (" " if value <= target else "*")


def main() -> None:
    work, out, settle_s, idle_s = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3], sys.argv[4]
    launch, cpu_ms, idle, instructions = read_figures(work, out)
    figures = {}
    for key in launch:
        figures[key] = {
            "launch": statistics.median(launch[key]),
            "fastest": min(launch[key]),
            "cpu": statistics.mean(cpu_ms[key]),
            "memory": statistics.median(r[0] for r in idle[key]),
            "instructions": instructions[key] / 2**20,
        }

    runs = len(next(iter(launch.values())))
    print(f"launch to drawn over {runs} runs, CPU time (the probe's included) to drawn, resident")
    print(f"memory {settle_s} s after drawn, instructions under callgrind from launch to drawn\n")
    print(f"{'':14}{'launch ms':>10}{'fastest':>9}{'slowest':>9}{'CPU ms':>8}{'RSS MiB':>9}"
          f"{'Mi instr':>10}  theme")
    for setting in SETTINGS:
        for program in PROGRAMS:
            key = setting, program
            f = figures[key]
            themes = ",".join(sorted({r[3] for r in idle[key]}))
            print(f"{setting:6}{program:8}{f['launch']:>10.1f}{f['fastest']:>9.1f}"
                  f"{max(launch[key]):>9.1f}{f['cpu']:>8.1f}{f['memory']:>9.2f}"
                  f"{f['instructions']:>10.1f}  {themes}")

    print(f"\ndrill / bare: launch, CPU and memory <= {TARGET_RATIO:.2f}, instructions (stretch) <= "
          f"{INSTRUCTIONS_TARGET_RATIO:.2f}; * marks a miss")
    columns = (("launch", TARGET_RATIO), ("fastest", TARGET_RATIO), ("cpu", TARGET_RATIO),
               ("memory", TARGET_RATIO), ("instructions", INSTRUCTIONS_TARGET_RATIO))
    print(f"{'':16}" + "".join(f"{name:>14}" for name, _ in columns))
    for label, drill, bare in (("plain / plain", "plain", "plain"),
                               ("GNOME / GNOME", "GNOME", "GNOME"),
                               ("GNOME / plain", "GNOME", "plain")):
        d, b = figures[drill, "drill"], figures[bare, "bare"]
        print(f"{label:16}" + "".join(f"{ratio(d[name] / b[name], target):>14}"
                                      for name, target in columns))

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
