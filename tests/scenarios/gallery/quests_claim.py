"""The quests page on the gallery's own player: the daily quests sorted claimable first under their points track.
Claiming the login quest flies its ten points to the star one after another and moves the track to 10/40; coins
earned and spent and a chest opened complete the other quests, and a second claim opens the first point reward,
which pays its coins once."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
PAGE = "UI/Pages/QuestsPage/"
size = sys.argv[3:] or ["--size", "540x960"]
shot = "gallery_quests_" + size[-1]


def tree(play):
    return play("tree")["objects"]


def centre(item):
    x, y, w, h = item["rect"]
    return f"{x + w / 2} {y + h / 2}"


def first_claim(play):
    claims = [o for o in tree(play) if o["path"] == PAGE + "Quests/Row/Claim" and o["tappable"]]
    check(claims, "a quest waits to be claimed")
    return claims[0]


def flying(objects):
    return [o for o in objects if o["path"] == PAGE + "Star"]


def text(objects, path):
    found = [o["text"] for o in objects if o["path"] == PAGE + path]
    check(found, f"{path} is on screen")
    return found[0]


def group(play):
    return play("state UserQuest")["state"]["groups"]["4001"]


def coins(play):
    return round(play("state UserCurrency")["state"]["idMaps"]["1001"]["safeValue"])


shutil.rmtree(data, ignore_errors=True)
play = driving.Session(drive, driving.gallery(data) + size)
# The quest drawer of the first login covers the tabs for a moment.
play("wait 4")
play("tap TabQuests")
play("wait 1")
start = tree(play)
play(f"shot {shot}.png")
check(text(start, "Track/Count") == "0/40", f"the track starts empty: {text(start, 'Track/Count')}")
rows = [o["text"] for o in start if o["path"] == PAGE + "Quests/Row/Name"]
check(len(rows) == 3, f"three daily quests are drawn: {rows}")

# The login quest is complete: its claim flies ten points to the star, a tenth of a second apart.
play(f"tap {centre(first_claim(play))}")
play("wait 0.3")
early = flying(tree(play))
play("wait 0.3")
later = flying(tree(play))
play(f"shot {shot}_flying.png")
check(len(early) == 10, f"ten point icons are out: {len(early)}")
moved = [a["rect"] != b["rect"] for a, b in zip(early, later)]
check(moved[0] and not moved[-1], f"the first icon is on its way while the last still waits: {moved}")
play("wait 1.5")
landed = tree(play)
check(not flying(landed), "every icon has landed")
check(text(landed, "Track/Count") == "10/40", f"the track counts the ten points: {text(landed, 'Track/Count')}")
check(group(play)["point"] == 10, "the group holds ten points")

# Coins earned and spent and a chest opened finish the other quests; a second claim reaches the first step.
for button in ("EarnCoins", "EarnCoins", "SpendCoins", "SpendCoins", "OpenChest"):
    play(f"tap {button}")
    play("wait 0.5")
play("wait 1")
play(f"tap {centre(first_claim(play))}")
play("wait 2")
check(group(play)["point"] == 20, "twenty points after the second claim")
step = [o for o in tree(play) if o["path"] == PAGE + "Track/Bar/Steps/Step/Button" and o["tappable"]]
check(len(step) == 1, f"the first point reward can be claimed: {len(step)}")
before = coins(play)
play(f"tap {centre(step[0])}")
play("wait 1")
play(f"shot {shot}_step.png")
check(coins(play) == before + 30, f"the step pays 30 coins: {coins(play) - before}")
check(group(play)["pointClaimeds"] == [20], f"the step is recorded: {group(play)['pointClaimeds']}")
after = [o for o in tree(play) if o["path"] == PAGE + "Track/Bar/Steps/Step/Button" and o["tappable"]]
check(not after, "a claimed step takes no second claim")
play.close()
