#!/usr/bin/env python3
"""Lets the autoplayer play new games to the end, prints when it reached what, and plots it. See docs/pacing.md."""

import argparse
import json
import math
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field

MINUTE = 60
HOUR = 3600
SITTING = HOUR  # The game is restarted after each, with no time away.
ROOMS = ["Kitchen", "Laboratory", "Fine Barn", "Fine Kitchen", "Fine Lab", "Superior Barn"]
LAST_MILESTONE = "Diamond Hen"
# Logged whenever a mission's roast is worth less than its hen's egg and takes the egg's value instead. Early in a game
# several hens' roasts do, from the blue one up, so it is counted rather than taken for a fault.
ROAST_BELOW_ITS_EGG = "ERROR! PhysEggBehaviour.GetValue: tempValue < EggValue.amount. This should not happen."
AIMS = {
    "First star": (0, 10 * MINUTE),
    "Kitchen": (15 * MINUTE, 60 * MINUTE),
    "Prestige offered": (15 * MINUTE, 90 * MINUTE),
    "Laboratory": (0, 3 * HOUR),
    "Superior Barn": (2.5 * HOUR, 15 * HOUR),
}


@dataclass
class Run:
    seed: int
    milestones: dict = field(default_factory=dict)
    samples: list = field(default_factory=list)
    faults: list = field(default_factory=list)
    roastsBelowTheirEgg: int = 0
    state: dict = field(default_factory=dict)


def play(drive, seed, hours):
    run = Run(seed)
    command = [drive, "--seed", str(seed)]
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as game:

        def ask(line):
            print(line, file=game.stdin, flush=True)
            answer = json.loads(game.stdout.readline())
            if not answer["ok"]:
                run.faults.append(answer["error"])
            return answer

        for start in range(0, hours * HOUR, SITTING):
            sitting = ask(f"autoplay {SITTING}")
            errors = [line["text"] for line in ask("log")["lines"] if line["level"] == "error"]
            run.roastsBelowTheirEgg += errors.count(ROAST_BELOW_ITS_EGG)
            run.faults += [error for error in errors if error != ROAST_BELOW_ITS_EGG]
            run.state = ask("state")["state"]
            for milestone in sitting.get("milestones", []):
                run.milestones.setdefault(milestone["what"], start + milestone["at"])
            run.samples += [{**sample, "at": start + sample["at"]} for sample in sitting.get("samples", [])]
            reached = ", ".join(what for what, at in run.milestones.items() if at >= start)
            print(f"Seed {seed}, hour {start // HOUR + 1}: {reached}", file=sys.stderr)
            if not sitting["ok"] or LAST_MILESTONE in run.milestones:
                break
            ask("restart 0")
    return run


def duration(seconds):
    if seconds is None:
        return "never"
    return f"{seconds / MINUTE:.0f} min" if seconds < 2 * HOUR else f"{seconds / HOUR:.1f} h"


def table(runs):
    """The milestones as Markdown."""
    first = {}
    for run in runs:
        for what, at in run.milestones.items():
            first[what] = min(at, first.get(what, at))
    rows = [["Milestone", "Aim"] + [f"Seed {run.seed}" for run in runs], ["---"] * (2 + len(runs))]
    for what in sorted(first, key=first.get):
        earliest, latest = AIMS.get(what, (0, 0))
        aim = f"{duration(earliest)} to {duration(latest)}" if earliest else f"by {duration(latest)}" if latest else ""
        rows.append([what, aim] + [duration(run.milestones.get(what)) for run in runs])
    return "\n".join("| " + " | ".join(row) + " |" for row in rows)


def missed_aims(run):
    return [
        f"{what} at {duration(run.milestones.get(what))}"
        for what, (earliest, latest) in AIMS.items()
        if not earliest <= run.milestones.get(what, math.inf) <= latest
    ]


def plot(runs):
    """Lifetime earnings over play time, both on log scales, as SVG."""
    left, right, top, bottom = 64, 880, 44, 470
    first_time, last_time = MINUTE, 10 * HOUR
    least, most = 1e1, 1e11
    colours = ["#E0532F", "#1F8F96", "#8A4FD0"]

    def x(seconds):
        return round(left + (right - left) * math.log(max(seconds / first_time, 1), last_time / first_time), 1)

    def y(coins):
        return round(bottom - (bottom - top) * math.log(max(coins / least, 1), most / least), 1)

    def text(at_x, at_y, words, anchor="middle", colour="#3D1E10"):
        return f'<text x="{at_x:g}" y="{at_y:g}" text-anchor="{anchor}" fill="{colour}">{words}</text>'

    parts = ['<rect width="900" height="510" fill="#FFFDF7"/>']
    parts.append(text(left, 24, "Coins earned in all, by time played. Dots are milestones; rings are resets.", "start"))
    for seconds in [m * MINUTE for m in (1, 3, 10, 30)] + [h * HOUR for h in (1, 3, 10)]:
        label = f"{seconds // MINUTE} min" if seconds < HOUR else f"{seconds // HOUR} h"
        parts += [f'<path d="M{x(seconds)} {top}V{bottom}" stroke="#E8DFCC"/>', text(x(seconds), bottom + 20, label)]
    for power, label in enumerate(["10", "100", "1k", "10k", "100k", "1M", "10M", "100M", "1B", "10B", "100B"], start=1):
        height = y(10**power)
        parts += [f'<path d="M{left} {height}H{right}" stroke="#E8DFCC"/>', text(left - 8, height + 4, label, "end")]

    for index, run in enumerate(runs):
        colour = colours[index % len(colours)]
        corners = {round(x(s["at"])): y(s["earned"]) for s in run.samples if s["at"] >= first_time}
        points = " ".join(f"{at_x},{at_y}" for at_x, at_y in corners.items())
        parts.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.5"/>')
        parts.append(text(right - 12, bottom - 14 - 18 * (len(runs) - 1 - index), f"Seed {run.seed}", "end", colour))
        for what, at in run.milestones.items():
            is_reset = what.startswith("Reset")
            if not is_reset and what not in [*AIMS, *ROOMS, LAST_MILESTONE]:
                continue
            height = y(min(run.samples, key=lambda sample: abs(sample["at"] - at))["earned"])
            fill = "#FFFDF7" if is_reset else colour
            parts.append(f'<circle cx="{x(at)}" cy="{height}" r="4" fill="{fill}" stroke="{colour}"/>')
            if index == 0 and not is_reset:
                below = what in ("Prestige offered", LAST_MILESTONE)  # Each comes hard on the heels of a room.
                place = (x(at) + 10, height + 20) if below else (x(at) - 16, height - 2)
                parts.append(text(*place, what, "start" if below else "end"))
    head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 510" font-family="sans-serif" font-size="13">'
    return "\n".join([head, *parts, "</svg>\n"])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--drive", default="build/release/henvale-drive")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3], help="played side by side")
    parser.add_argument("--hours", type=int, default=80, help="gives up after so much play")
    parser.add_argument("--plot", metavar="FILE.svg")
    parser.add_argument("--json", metavar="FILE.json", help="keeps every sample, and the last game state")
    options = parser.parse_args()

    with ThreadPoolExecutor(len(options.seeds)) as pool:
        runs = list(pool.map(lambda seed: play(options.drive, seed, options.hours), options.seeds))
    print(table(runs))
    for run in runs:
        print(f"Seed {run.seed}: a mission's roast fell to its hen's egg {run.roastsBelowTheirEgg} times", file=sys.stderr)
    if options.json:
        with open(options.json, "w", encoding="utf-8") as file:
            json.dump([vars(run) for run in runs], file)
    if options.plot:
        with open(options.plot, "w", encoding="utf-8") as file:
            file.write(plot(runs))
    problems = [f"Seed {run.seed}: {line}" for run in runs for line in [*sorted(set(run.faults)), *missed_aims(run)]]
    sys.exit("\n".join(problems) or None)


if __name__ == "__main__":
    main()
