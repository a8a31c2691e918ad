"""Turns Google Benchmark JSON results into the table of targets scripts/bench prints.
Usage: bench-table.py MEMORY_TXT COLDSTART_TXT FRAMECOST_TXT RESULT_JSON..."""
import json
import os
import sys

# figure, benchmark (median of its repetitions or its single run), value, unit, target
ROWS = [
    ("arena frame step, level 30, full enemy set, projectiles in flight",
     "BM_LevelFrameStepAtLevel30", "real_time", "us", 100.0),
    ("arena frame step, every ground soldier kind twice, shots in flight",
     "BM_GroundEnemiesFrameStep", "real_time", "us", 100.0),
    ("arena frame step, every field enemy at once",
     "BM_LevelFrameStepFieldEnemies", "real_time", "us", 100.0),
    ("arena frame step, level 30, one of every enemy kind, shots in flight",
     "BM_EveryEnemyKindAtLevel30", "real_time", "us", 100.0),
    ("heap allocations per steady-state arena frame",
     "BM_TargetAllocationsPerArenaFrame", "allocs_per_frame", "", 0.0),
    ("  the same, frames that make or free no object",
     "BM_TargetAllocationsPerArenaFrame", "allocs_per_steady_frame", "", 0.0),
    ("heap allocations per frame, level 30, one of every enemy kind",
     "BM_EveryEnemyKindAtLevel30", "allocs_per_frame", "", 0.0),
    ("  the same, frames that make or free no object",
     "BM_EveryEnemyKindAtLevel30", "allocs_per_steady_frame", "", 0.0),
    ('loading "Level"', "BM_LoadLevel", "real_time", "ms", 50.0),
    ("committed saved-data write", "BM_PrefsSetIntCommitted", "real_time", "ms", 1.0),
    # Overdraw, per pixel of the 1280x720 view; no target, the figure is watched. The reference
    # way (every quad blended) stands beside it.
    ("pixels written per view pixel, arena at level 30",
     "BM_OverdrawArenaLevel30/always_blend:0", "written_per_pixel", "", None),
    ("  pixels blended per view pixel", "BM_OverdrawArenaLevel30/always_blend:0",
     "blended_per_pixel", "", None),
    ("  the same, every quad blended", "BM_OverdrawArenaLevel30/always_blend:1",
     "blended_per_pixel", "", None),
    ("pixels written per view pixel, main menu", "BM_OverdrawMainMenu/always_blend:0",
     "written_per_pixel", "", None),
    ("  pixels blended per view pixel", "BM_OverdrawMainMenu/always_blend:0",
     "blended_per_pixel", "", None),
    ("  the same, every quad blended", "BM_OverdrawMainMenu/always_blend:1",
     "blended_per_pixel", "", None),
]
# CPU per displayed frame in a 1280x720 window under Xvfb (software GL): 0.6 times the 14.9 ms
# measured on the development machine before opaque art was drawn unblended.
FRAME_CPU_TARGET_MS = 8.9
# The game's own resident memory above a bare window on the same GL driver.
OWN_MEMORY_TARGET_MB = 25
SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def base_name(bench, wanted):
    """The benchmark's name as `wanted` spells it: with its arguments when `wanted` has them."""
    if "/" in wanted:
        return bench["name"].split("/repeats")[0].split("/iterations")[0]
    return bench["name"].split("/")[0]


def find(results, names):
    """The median (or only) result of the first of the '|'-separated benchmarks that ran."""
    for name in names.split("|"):
        runs = [b for b in results["benchmarks"] if base_name(b, name) == name]
        median = [b for b in runs if b.get("aggregate_name") == "median"]
        if median or runs:
            return (median or runs)[0]
    return None


def value(bench, field, unit):
    number = bench[field]
    if field.endswith("_time") and unit:
        number = number * SCALE[bench["time_unit"]] / SCALE[unit]
    return number


def main():
    # memory.txt, coldstart.txt, then the benchmark result files.
    results = {"benchmarks": []}
    for path in sys.argv[4:]:
        results["benchmarks"] += json.load(open(path))["benchmarks"]
    print("| figure | target | measured | met |")
    print("|---|---|---|---|")
    for figure, name, field, unit, target in ROWS:
        bench = find(results, name)
        wanted = "–" if target is None else f"≤ {target:g} {unit}"
        if bench is None:
            print(f"| {figure} | {wanted} | not measured ({name} absent) | – |")
            continue
        measured = value(bench, field, unit)
        met = "–" if target is None else ("yes" if measured <= target else "no")
        print(f"| {figure} | {wanted} | {measured:.3g} {unit} | {met} |")
    cold = sys.argv[2]
    if cold and os.path.exists(cold):
        for line in open(cold):
            kind, ms = line.split()
            where = ("headless, to the menu's first frame" if kind == "headless"
                     else "in a window under Xvfb, to the menu's first frame")
            met = "yes" if float(ms) <= 300 else "no"
            print(f"| cold start to the first interactive frame, splash excluded ({where}) "
                  f"| ≤ 300 ms | {ms} ms | {met} |")
    frame_cost = sys.argv[3]
    if frame_cost and os.path.exists(frame_cost):
        ms = float(open(frame_cost).read().split()[0])
        met = "yes" if ms <= FRAME_CPU_TARGET_MS else "no"
        print(f"| CPU per displayed frame, 1280x720 window under Xvfb (software GL) "
              f"| ≤ {FRAME_CPU_TARGET_MS:g} ms | {ms:.3g} ms | {met} |")
    memory = sys.argv[1]
    if memory and os.path.exists(memory):
        lines = open(memory).read().splitlines()
        megabytes = float(lines[0].split()[0])
        floor = [line.split()[1] for line in lines if line.startswith("floor ")]
        met = "yes" if megabytes <= 120 else "no"
        beside = f" (a bare window on the same GL driver: {floor[0]} MB)" if floor else ""
        print(f"| resident memory after 10 minutes of autoplay, in a window | ≤ 120 MB "
              f"| {megabytes:.0f} MB{beside} | {met} |")
        if floor:
            own = megabytes - float(floor[0])
            met = "yes" if own <= OWN_MEMORY_TARGET_MB else "no"
            print(f"|   the game's own share, above the bare window | ≤ {OWN_MEMORY_TARGET_MB} MB "
                  f"| {own:.0f} MB | {met} |")
    else:
        print("| resident memory after 10 minutes of autoplay, in a window | ≤ 120 MB "
              "| run scripts/memory first | – |")


main()
