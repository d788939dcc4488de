#!/usr/bin/env python3
"""Plays every level and daily puzzle with the driver's solver, by touches at one pick a second, and reports how
many it wins at the first try (plain play, no booster, no continue), by tens of levels. A level lost at the first
try is played again with boosters and continues, up to --tries times in all, so the report also says whether every
level can be won.

Usage: tools/levels/solve_all.py [--drive build/release/bin/tilebasket-drive] [--jobs 2] [--levels 1-100]
                                 [--days 1-31] [--tries 3] [--json FILE]
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile


def span(text):
    """'1-100' or '3,5,7' as a list of numbers."""
    numbers = []
    for part in text.split(","):
        if "-" in part:
            low, high = part.split("-")
            numbers += range(int(low), int(high) + 1)
        elif part:
            numbers.append(int(part))
    return numbers


def attempt(drive, kind, number, seed, helped):
    """One try at a level ('level') or daily puzzle ('daily') in a fresh driver, with boosters and continues when
    helped; its solve answer or an error."""
    data = tempfile.mkdtemp(prefix=f"solve-{kind}-{number}-")
    try:
        # A helped try has coins enough for its continues.
        commands = ("currency Coin 5000\n" if helped else "") + f"{kind} {number}\nsolve{' boosters' if helped else ''}\n"
        done = subprocess.run([drive, "--scene", "level", "--seed", str(seed), "--data-dir", data], input=commands,
                              capture_output=True, text=True, check=False,
                              env={**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy",
                                   "ALSOFT_DRIVERS": "null"})
        answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
        failed = [answer for answer in answers if not answer.get("ok")]
        if failed or len(answers) != commands.count("\n"):
            return None, (failed[0]["error"] if failed else done.stderr[-500:])
        return answers[-1], None
    finally:
        shutil.rmtree(data, ignore_errors=True)


def play(drive, kind, number, tries):
    """Plays one level or daily puzzle until it is won or the tries run out: the first try plain, the later ones
    from another seed with boosters and continues."""
    attempts, error = [], None
    for index in range(tries):
        answer, error = attempt(drive, kind, number, number * 10 + index, index > 0)
        if error:
            break
        attempts.append({key: answer[key] for key in ("won", "picks", "seconds", "boosters", "continues")})
        if answer["won"]:
            break
    return {"kind": kind, "number": number, "attempts": attempts, "error": error}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default="build/release/bin/tilebasket-drive")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--levels", default="1-100")
    parser.add_argument("--days", default="1-31")
    parser.add_argument("--tries", type=int, default=3)
    parser.add_argument("--json", help="also write every attempt to this file")
    options = parser.parse_args()

    work = [("level", n) for n in span(options.levels)] + [("daily", d) for d in span(options.days)]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda job: play(options.drive, job[0], job[1], options.tries), work))

    def first_try(result):
        return bool(result["attempts"]) and result["attempts"][0]["won"]

    def won(result):
        return any(attempt["won"] for attempt in result["attempts"])

    levels = [r for r in results if r["kind"] == "level"]
    print("levels     first try   won in the end")
    for ten in range(0, 100, 10):
        group = [r for r in levels if ten < r["number"] <= ten + 10]
        if group:
            print(f"{ten + 1:3}-{ten + 10:<3}   {sum(map(first_try, group)):3}/{len(group):<3}      "
                  f"{sum(map(won, group)):3}/{len(group)}")
    days = [r for r in results if r["kind"] == "daily"]
    if days:
        print(f"daily      {sum(map(first_try, days)):3}/{len(days):<3}      {sum(map(won, days)):3}/{len(days)}")
    for result in results:
        if not won(result) or result["error"]:
            print(f"not won: {result['kind']} {result['number']}: {result['attempts']} {result['error'] or ''}")
    if options.json:
        with open(options.json, "w") as out:
            json.dump(results, out, indent=1)
    return 0 if all(won(r) and not r["error"] for r in results) else 1


if __name__ == "__main__":
    sys.exit(main())
