#!/usr/bin/env python3
"""Prints the benchmark table: the figures of the frame budget in one place.

It reads the JSON files the benchmark programs wrote (--benchmark_out), then measures the
release `zorbit` binary itself: start-up to the first presented frame and to the main menu
taking touches (ZORBIT_STARTUP_TIMES, offscreen video), the peak resident memory of a 10-level
headless autoplay run (the child's rusage) and the binary's size. Every per-frame cost is also
shown as a share of the 16.67 ms frame of 60 fps. The table is also written to
table.txt in the results folder.

Usage: bench_table.py --results DIR --zorbit PATH [--startup-runs N]
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

FRAME_MS = 1000.0 / 60.0
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load_results(folder):
    """Every benchmark run of every JSON file, by name: (time in ms, counters)."""
    runs = {}
    for path in sorted(Path(folder).glob("*.json")):
        try:
            data = json.loads(path.read_text())
        except (OSError, json.JSONDecodeError) as error:
            print(f"bench: cannot read {path}: {error}", file=sys.stderr)
            continue
        for run in data.get("benchmarks", []):
            if run.get("run_type") != "iteration" or run.get("error_occurred"):
                continue
            ms = run["real_time"] * TO_MS[run.get("time_unit", "ns")]
            runs[run["name"]] = (ms, run)
    return runs


def find(runs, prefix):
    """The run whose name starts with `prefix` (names carry suffixes such as /manual_time)."""
    for name, value in runs.items():
        if name.startswith(prefix):
            return value
    return None


STARTUP_LINE = re.compile(
    r"first frame presented at ([0-9.]+), main menu interactive at ([0-9.]+)")


def measure_startup(zorbit, runs):
    """Median seconds from the spawn of the process to its first presented frame and to the
    main menu taking touches, over `runs` cold starts on a fresh data folder each."""
    first, menu = [], []
    env = dict(os.environ, ZORBIT_STARTUP_TIMES="1", SDL_AUDIODRIVER="dummy")
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    if env["SDL_VIDEODRIVER"] == "dummy":
        env["SDL_VIDEODRIVER"] = "offscreen"
    for _ in range(runs):
        with tempfile.TemporaryDirectory(prefix="zorbit-startup-") as data:
            # time.monotonic() reads CLOCK_MONOTONIC, the clock the game prints.
            spawned = time.monotonic()
            done = subprocess.run(
                [zorbit, "--window", "540x960", "--frames", "30", "--data-dir", data],
                env=env, capture_output=True, text=True, timeout=120)
        found = STARTUP_LINE.search(done.stderr)
        if done.returncode != 0 or not found:
            print(f"bench: start-up run failed ({done.returncode}): {done.stderr.strip()}",
                  file=sys.stderr)
            continue
        first.append((float(found.group(1)) - spawned) * 1e3)
        menu.append((float(found.group(2)) - spawned) * 1e3)
    if not first:
        return None
    return statistics.median(first), statistics.median(menu), len(first)


def measure_autoplay_memory(zorbit, levels):
    """Peak resident memory (MiB) of a headless autoplay run and its summary line."""
    with tempfile.TemporaryDirectory(prefix="zorbit-autoplay-") as data:
        child = subprocess.Popen(
            [zorbit, "--headless", "--autoplay", str(levels), "--seed", "1", "--data-dir", data],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        output = child.stdout.read()
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
    summary = [line for line in output.splitlines() if " levels, " in line]
    # Linux reports ru_maxrss (VmHWM) in KiB.
    return usage.ru_maxrss / 1024.0, (summary[-1] if summary else "no summary"), child.returncode


def binary_sizes(zorbit):
    """The binary's size as built and stripped, in MiB (stripped is None without `strip`)."""
    built = os.path.getsize(zorbit) / 2**20
    strip = shutil.which("strip")
    if not strip:
        return built, None
    with tempfile.TemporaryDirectory() as folder:
        stripped = Path(folder) / "zorbit"
        subprocess.run([strip, "-o", str(stripped), zorbit], check=True)
        return built, os.path.getsize(stripped) / 2**20


def share(ms):
    return f"{100.0 * ms / FRAME_MS:5.1f} %"


def format_table(rows):
    """The rows as aligned text, a rule under the header row."""
    widths = [max(len(row[i]) for row in rows) for i in range(len(rows[0]))]
    lines = [" | ".join(cell.ljust(widths[i]) for i, cell in enumerate(row)).rstrip()
             for row in rows]
    lines.insert(1, "-+-".join("-" * w for w in widths))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--results", required=True, help="folder of the benchmark JSON files")
    parser.add_argument("--zorbit", required=True, help="the release zorbit binary")
    parser.add_argument("--startup-runs", type=int, default=5)
    parser.add_argument("--autoplay-levels", type=int, default=10)
    args = parser.parse_args()

    runs = load_results(args.results)
    rows = [("figure", "value", "of 16.67 ms", "what was measured")]

    def seconds(run):
        """Simulated seconds of one window (a window ends early when its moment does)."""
        return run["frames"] / max(1, run["iterations"]) / 60.0

    def frame_row(label, prefix, details):
        found = find(runs, prefix)
        if not found:
            rows.append((label, "not measured", "", f"{prefix} missing or failed"))
            return
        ms, run = found
        rows.append((label, f"{ms:.3f} ms", share(ms), details(run)))

    frame_row("sim frame: heaviest track moment", "BM_HeaviestTrackFrame",
              lambda r: f"{r['heads_on_screen']:.0f} heads on screen "
                        f"({r['heads_on_screen_end']:.0f} after {seconds(r):.1f} s), full jet, 2 walls; "
                        f"worst {r['worst_ms']:.2f} ms of {r['frames']:.0f} frames")
    frame_row("sim frame: fight 40 v 40", "BM_Fight40v40Frame",
              lambda r: f"{r['crowd']:.0f} crowd v {r['enemies']:.0f} enemies at start, "
                        f"{r['crowd_end']:.0f} v {r['enemies_end']:.0f} after {seconds(r):.1f} s; "
                        f"worst {r['worst_ms']:.2f} ms of {r['frames']:.0f} frames")
    frame_row("sim frame: final track, crowd 40", "BM_FinalTrack40Frame",
              lambda r: f"{r['crowd']:.0f} marching at start, {r['crowd_end']:.0f} after {seconds(r):.1f} s; "
                        f"worst {r['worst_ms']:.2f} ms of {r['frames']:.0f} frames")
    frame_row("sim frame: ordinary run (level 1)", "BM_RunFrame",
              lambda r: "the first level's track, as shipped")
    frame_row("rendered frame: heaviest track, 540x960", "BM_HeaviestTrackRenderedFrame",
              lambda r: f"sim + draw + swap on Mesa; draw+swap {r['draw_ms']:.2f} ms; "
                        f"worst {r['worst_ms']:.2f} ms")
    rendered = find(runs, "BM_HeaviestTrackRenderedFrame")
    if rendered:
        r = rendered[1]
        rows.append(("draw calls: heaviest track", f"{r['draw_calls']:.0f}", "",
                     f"{r['triangles']:.0f} triangles, {r['heads_on_screen']:.0f} heads "
                     "on screen (most in one frame)"))
    frame_row("30 stored writes in one frame", "BM_ThirtyStoredWrites",
              lambda r: f"SQLite store on a temp file, each write committed; "
                        f"{r['per_write_us'] * 1e6:.1f} us per write")

    startup = measure_startup(args.zorbit, args.startup_runs)
    if startup:
        first, menu, count = startup
        rows.append(("start-up to first presented frame", f"{first:.0f} ms", "",
                     f"median of {count} cold starts, spawn to swap, offscreen Mesa"))
        rows.append(("start-up to main menu interactive", f"{menu:.0f} ms", "",
                     "first swap after which a tap starts the run"))
    else:
        rows.append(("start-up", "not measured", "", "the game did not start"))

    peak, summary, status = measure_autoplay_memory(args.zorbit, args.autoplay_levels)
    rows.append((f"peak resident memory, {args.autoplay_levels}-level autoplay",
                 f"{peak:.1f} MiB", "",
                 f"headless, child's ru_maxrss; exit {status}; {summary.replace('autoplay: ', '')}"))

    built, stripped = binary_sizes(args.zorbit)
    rows.append(("release binary size", f"{built:.2f} MiB", "",
                 f"stripped {stripped:.2f} MiB" if stripped is not None else "as built"))

    table = format_table(rows)
    (Path(args.results) / "table.txt").write_text(table)
    print()
    print(table, end="")


if __name__ == "__main__":
    main()
