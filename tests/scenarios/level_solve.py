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


def solve_after_tray_lesson(seed):
    """Level 3 as a new player meets it: its lesson starts with three of its tiles in the tray and holds the pile
    until the player throws them back out."""
    play = driving.level_session(drive, data, seed)
    driving.start_level(play, 3)
    play("until TutorialInstruction/Box")
    play("tap BottomFrame/ThrowOut")
    play("wait 1")
    result = play("solve")
    play.close()
    return result


# The lesson level (its tiles picked where the lesson points), the tray lesson's level, a hard level and the
# breather after it.
for number in (1, 3, 10, 11):
    result = solve_after_tray_lesson(number) if number == 3 else solve(f"level {number}", number)
    record = levels[number]
    check(result["won"], f"level {number} is won: {result}")
    picks = tiles(record)
    check(result["picks"] == picks, f"level {number} takes each of its {picks} tiles left once: {result}")
    check(result["seconds"] <= record["levelTime"], f"level {number} is won in its {record['levelTime']} s: {result}")
    check(result["escaped"] == 0, f"no tile of level {number} leaves the basket: {result}")
    check(result["settleSeconds"] < 20, f"the pile of level {number} comes to rest: {result}")

result = solve("daily 13", 13)
check(result["won"], f"the puzzle of the 13th is won: {result}")
check(result["picks"] == tiles(days[13]), f"the puzzle of the 13th takes each of its tiles once: {result}")
