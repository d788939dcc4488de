"""The counters page: a 1,000-coin gain behind two queued popups flies to its counter only once both have closed,
and the counter ends on the saved amount, also when a second gain comes while the first is in the air. A spent
life shows its regrowth count-down; the stat, attribute and profile texts and the bars follow the player."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
PAGE = "UI/Pages/CountersPage/"


def run(commands):
    return driving.run(drive, driving.gallery(data), commands)


def text(tree, path):
    found = [item["text"] for item in tree["objects"] if item["path"] == PAGE + path]
    check(found, f"{path} is on screen")
    return found[0]


def amount(tree, path):
    return int(text(tree, path).replace(",", ""))


def flying(tree):
    return [item for item in tree["objects"] if item["path"].startswith(PAGE + "CoinFlight/")]


def coins(state):
    return round(state["idMaps"]["1001"]["safeValue"])


shutil.rmtree(data, ignore_errors=True)
commands = [
    # The quest drawer of the first login covers the tabs for a moment.
    "wait 4", "tap TabCounters", "wait 1", "shot gallery_counters.png", "tree", "state UserCurrency",
    # Two queued popups, then the gain: nothing flies while either is queued.
    "tap BehindPopups", "until NoticeFirst/Panel/Close 2", "wait 0.5", "tree", "state UserCurrency",
    "tap NoticeFirst/Panel/Close", "until NoticeSecond/Panel/Close 2", "wait 0.5", "tree",
    "tap NoticeSecond/Panel/Close", "wait 0.6", "tree", "shot gallery_counters_flying.png",
    "wait 3", "tree", "state UserCurrency",
    # A second gain while the first is in the air.
    "tap TwoGains", "wait 0.5", "tree", "wait 0.3", "tree", "wait 0.3", "tree", "wait 3", "tree", "state UserCurrency",
    # A spent life counts down to its regrowth; a level gained moves the stat text and the level bar.
    "tap SpendLife", "tap GainLevel", "wait 1.5", "tree", "shot gallery_counters_regrowth.png", "state UserData",
]
answers = run(commands)
trees = [answer for command, answer in zip(commands, answers) if command == "tree"]
states = [answer["state"] for command, answer in zip(commands, answers) if command.startswith("state")]

start, behind, one_left, after_close, landed, *overlap, life = trees
before = amount(start, "Coins/Value")
check(coins(states[0]) == before, f"the counter shows the saved coins: {before} against {coins(states[0])}")
check(coins(states[1]) == before + 1000, "the coins are granted at once")
for tree, when in ((behind, "behind two popups"), (one_left, "with one popup left")):
    check(amount(tree, "Coins/Value") == before, f"the counter waits {when}: {text(tree, 'Coins/Value')}")
    check(not flying(tree), f"nothing flies {when}")
check(flying(after_close), "the icons fly once both popups have closed")
check(before <= amount(after_close, "Coins/Value") < before + 1000, "the counter counts up while they land")
check(amount(landed, "Coins/Value") == coins(states[2]) == before + 1000,
      f"the counter ends on the saved amount: {text(landed, 'Coins/Value')} against {coins(states[2])}")

final = coins(states[3])
check(final == before + 2500, f"both gains are granted: {final}")
shown = [amount(tree, "Coins/Value") for tree in overlap]
check(all(value <= final for value in shown), f"the counter never passes the saved amount: {shown}")
check(shown == sorted(shown), f"the counter only counts up: {shown}")
check(shown[-1] == final, f"two overlapping gains end on the exact amount: {shown[-1]} against {final}")

check(text(life, "Lives/Value") == "4", f"a life was spent: {text(life, 'Lives/Value')}")
check(text(life, "Lives/Time") in ("29:58", "29:59"), f"the regrowth counts down: {text(life, 'Lives/Time')}")
level = states[4]
check(text(life, "Profile/Level").startswith("Level "), "the level stat shows with its prefix")
check(text(life, "Profile/Language") == "en", f"the language attribute shows the code in force: {text(life, 'Profile/Language')}")
check(text(life, "Profile/ProfileId") == level["profileId"], "the profile id shows the saved one")
check(text(life, "LevelBar/Label").split(" / ")[0] == text(life, "Profile/Level")[len("Level "):],
      "the level bar follows the level stat")
check(text(life, "CoinBar/Label").endswith("%"), "the coin bar shows its share")
check(text(life, "Step/Name") == "Level 10" and text(life, "Step/Require/Value") == "10", "the level step shows")
check(text(life, "Step/Unlocks/Content/Name") != "", "the step shows what it unlocks")
check(text(life, "Step/Free/Rewards/Cell/Amount") == "100", "the step shows its reward")
check(any(item["path"] == PAGE + "Step/Free/Locked" for item in life["objects"]), "a step not reached is locked")
