"""A sample of the shipped levels and one daily puzzle are won by touches at one pick a second: every tile taken
once, within the level's time, from a pile that came to rest inside the basket."""
import json
import os
import shutil
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
with open(os.path.join(here, "..", "..", "content", "GameAssets", "GameConfig.json")) as file:
    config = json.load(file)
levels = {record["level"]: record for record in config["levelConfigs"]}
days = {record["day"]: record for record in config["dailyPuzzleConfigs"]}


def tiles(record):
    return sum(detail["amount"] for detail in record["levelDetails"])


def solve(command, seed):
    shutil.rmtree(data, ignore_errors=True)
    return driving.run(drive, ["--scene", "level", "--seed", str(seed), "--data-dir", data], [command, "solve"])[1]


# The lesson level, the first level of the tray lesson, a hard level and the breather after it.
for number in (1, 3, 10, 11):
    result = solve(f"level {number}", number)
    record = levels[number]
    check(result["won"], f"level {number} is won: {result}")
    # The tray lesson of level 3 starts with three of its tiles in the tray.
    picks = tiles(record) - (3 if number == 3 else 0)
    check(result["picks"] == picks, f"level {number} takes each of its {picks} tiles left once: {result}")
    check(result["seconds"] <= record["levelTime"], f"level {number} is won in its {record['levelTime']} s: {result}")
    check(result["escaped"] == 0, f"no tile of level {number} leaves the basket: {result}")
    check(result["settleSeconds"] < 20, f"the pile of level {number} comes to rest: {result}")

result = solve("daily 13", 13)
check(result["won"], f"the puzzle of the 13th is won: {result}")
check(result["picks"] == tiles(days[13]), f"the puzzle of the 13th takes each of its tiles once: {result}")
