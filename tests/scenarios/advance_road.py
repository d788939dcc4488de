"""A new player's road, from an empty data folder: the driver's `advance` plays on as a player would (the lessons, the
levels, every popup after a win, home and its play button) until that many levels are won, with no error logged. The
levels taught by a lesson record it as played; every coin and booster the player gained is one that a popup showed
(the level's coins and decor, each chest's contents, each reward), less the boosters the lessons and the player used;
and a restart on the same data folder keeps the player's level, money, boosters and lessons as they were.
The third argument is how many levels to win (20 by default)."""
import json
import os
import sys
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
wanted = int(sys.argv[3]) if len(sys.argv) > 3 else 20
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
# The level at which each lesson runs, and its id.
LESSONS = {1: 1001, 2: 1002, 3: 1003, 5: 1005, 7: 1007, 9: 1009}
LEVEL_STAT = "1945832593"
# A win's gains wait in these stats until the next level starts (or home shows them flying in).
PENDING = {"Coin": "1151471461", "Decor": "1607140259", "Hint": "1987344165", "Freeze": "378849233",
           "ThrowOut": "1556375735", "Shuffle": "15617998"}
# The levels played in a row without going home: the home screen, where a restart lands, counts them from 0 again.
IN_A_ROW = "785931669"
BOOSTERS = ("Hint", "Freeze", "Shuffle", "ThrowOut", "Magnet", "Clock")


def currency_of_icon():
    with open(os.path.join(CONTENT, "GameAssets", "GameDefinitionAsset.json")) as file:
        return {entry["icon"]: entry["name"] for entry in json.load(file)["currencies"]}


ICONS = currency_of_icon()


def amount(text):
    digits = text.strip().lstrip("+x").replace(",", "")
    return int(digits) if digits.isdigit() else None


# Where each popup shows what it gives, beside an icon of the currency; the fortune path's nodes on the level-complete
# popup only preview what a later reward popup gives, and a chest's flying slot repeats one of its rewards.
GAIN_PLACES = {"LevelComplete": "Container/Currency/", "Chest": "Rewards/Slot/", "ShowReward": "Reward/"}


def shown_gains(popup):
    """What a popup showed it gives, by currency."""
    gains = Counter()
    place = GAIN_PLACES.get(popup["name"])
    for path, sprite in popup["icons"].items():
        if not place or place not in path or sprite not in ICONS:
            continue
        base, _, copy = path.partition("#")
        parent = base.rsplit("/", 1)[0]
        for name in ("Value", "Amount"):
            text = popup["shows"].get(f"{parent}/{name}" + (f"#{copy}" if copy else ""))
            if text is not None and amount(text) is not None:
                gains[ICONS[sprite]] += amount(text)
                break
    return gains


def stat_value(user, stat):
    if stat in user["safeStats"]:
        return user["safeStats"][stat]["value"]
    value = user["stats"].get(stat, {"value": {"m_Type": 0, "m_IntValue": 0}})["value"]
    check(value["m_Type"] == 0, f"the stat {stat} counts whole gains: {value}")
    return value["m_IntValue"]


def holdings(play):
    """The player's currencies (with the gains still pending) and stats as saved, and the lessons played."""
    currencies = play("state UserCurrency")["state"]["idMaps"]
    user = play("state UserData")["state"]
    held = {entry["name"]: entry["safeValue"] for entry in currencies.values()}
    for name, stat in PENDING.items():
        held[name] += stat_value(user, stat)
    return {
        "currencies": held,
        "stats": user["stats"],
        "safeStats": user["safeStats"],
        "lessons": sorted(play("state UserTutorial")["state"].get("tutorialPlayeds", [])),
    }


play = driving.level_session(drive, data, 1, "--now", "2026-03-02T10:00:00")
start = holdings(play)
road = play(f"advance {wanted}")
end = holdings(play)
# The game comes back a minute after it was left.
left = play("clock +60")["now"]
play.close()

levels = road["levels"]
check(road["won"] == wanted and len([level for level in levels if level["won"]]) == wanted,
      f"{wanted} levels are won: {road['won']}")
check([level["level"] for level in levels if level["won"]] == list(range(1, wanted + 1)),
      f"the levels are won in order from the first: {[level['level'] for level in levels]}")
check(road["holdings"]["Level"] == wanted + 1 and end["safeStats"][LEVEL_STAT]["value"] == wanted + 1,
      f"the player stands at level {wanted + 1}: {road['holdings']['Level']}")

for level in levels:
    if level["won"] and level["level"] in (1, 2):
        check(level["lessonTaps"] >= 3, f"level {level['level']} is played through its lesson: {level}")
    if level["won"] and level["level"] in (3, 5, 7, 9):
        check(level["lessonTaps"] >= 1, f"level {level['level']}'s lesson is followed to its booster: {level}")
taught = [lesson for at, lesson in LESSONS.items() if at <= wanted]
check(all(lesson in end["lessons"] for lesson in taught), f"every lesson met is played: {end['lessons']}")

popups = [popup for level in levels for popup in level["popups"]] + road["before"]
seen = Counter(popup["name"] for popup in popups)
print("popups seen:", dict(seen))
for name in ("LevelReward", "LevelComplete"):
    check(seen[name] >= wanted, f"each win shows {name}: {dict(seen)}")
if wanted >= 5:
    check(seen["Chest"] >= 1, f"the level chest opens by level 5: {dict(seen)}")
if wanted >= 20:
    for name in ("NewContent", "ShowReward"):
        check(seen[name] >= 1, f"a tile unlock and a fortune reward show by level 20: {dict(seen)}")

shown = Counter()
for popup in popups:
    shown.update(shown_gains(popup))
# What the player spent in play: the boosters the lessons pointed at and the ones taken when stuck.
spent = Counter()
for level in levels:
    for name, change in level["changed"].items():
        if name in BOOSTERS and change < 0:
            spent[name] -= change
for name in ("Coin", "Decor") + BOOSTERS:
    gained = end["currencies"][name] - start["currencies"][name] + spent[name]
    check(abs(gained - shown[name]) < 1e-6,
          f"the {name} gained ({gained}) is what the popups showed ({shown[name]}); spent {spent[name]}")

again = driving.Session(drive, ["--seed", "2", "--data-dir", data, "--now", left])
for _ in range(60):
    if any(o["path"] in ("UI/InGameView", "UI/MainView") for o in again("tree")["objects"]):
        break
    again("wait 0.5")
again("wait 2")
after = holdings(again)
again.close()
for user in (end, after):
    user["stats"].pop(IN_A_ROW, None)
for part in ("currencies", "stats", "safeStats", "lessons"):
    changed = {key: (end[part][key], after[part].get(key)) for key in end[part]} if isinstance(end[part], dict) else {}
    changed = {key: values for key, values in changed.items() if values[0] != values[1]}
    check(end[part] == after[part], f"a restart keeps the player's {part}: {changed or (end[part], after[part])}")
