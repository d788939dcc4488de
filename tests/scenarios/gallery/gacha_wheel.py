"""The gacha page on the gallery's player: the day's free spin takes no coins, the wheel turns and stops with one
slot under the pointer, and that slot's reward is what the player gets, with a point on the track; the next spin
costs the wheel's price. The framework's lucky-box panel charges an opening and grants what the box held."""
import json
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
HERE = os.path.dirname(os.path.abspath(__file__))
ASSET = json.load(open(os.path.join(HERE, "..", "..", "content_set", "GameAssets", "GatchaAsset.json")))
PAGE = "UI/Pages/GachaPage/"
WHEEL = PAGE + "Wheel/UISpin/"


def pays(reward):
    return {str(c["contentId"]): c["amount"]["min"] for c in reward["currencies"]}


SLOTS = [pays(item["reward"]) for item in ASSET["spins"][0]["spinItems"]]
COST = ASSET["spins"][0]["cost"]["value"]
BOX_COST = ASSET["luckyBoxes"][0]["cost"]["value"]
BOXES = {box["id"]: pays(box["reward"]) for box in ASSET["luckyBoxes"][0]["boxes"]}


def objects(play):
    return play("tree")["objects"]


def wallet(play):
    return {key: value["safeValue"] for key, value in play("state UserCurrency")["state"]["idMaps"].items()}


def change(before, after):
    return {key: after[key] - before.get(key, 0) for key in after if after[key] != before.get(key, 0)}


def centre(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


def stopped_slot(play):
    """The slot whose reward stands nearest the pointer."""
    found = {o["path"]: o["rect"] for o in objects(play) if o["path"].startswith(WHEEL)}
    pointer = centre(found[WHEEL + "Pointer"])
    distances = []
    for index in range(6):
        x, y = centre(found[f"{WHEEL}Wheel/Slot{index + 1}/Reward"])
        distances.append((math.hypot(x - pointer[0], y - pointer[1]), index))
    return min(distances)[1]


shutil.rmtree(data, ignore_errors=True)
play = driving.Session(drive, driving.gallery(data))
play("until TabGacha 20")
play("wait 3")
play("tap TabGacha")
play(f"until {WHEEL}Wheel 5")
# Room for a life the wheel may pay.
play("currency Life 1")
play("wait 0.5")

for turn, price in enumerate((0, COST)):
    if turn:
        play(f"tap {PAGE}AddCoins")
        play("wait 0.5")
    before = wallet(play)
    play(f"tap {PAGE}Wheel/Buttons/Spin")
    play("wait 1.5")
    check(not any(o["path"] == PAGE + "Wheel/Buttons/Spin" for o in objects(play)), "the buttons hide while it turns")
    play("wait 3.5")
    slot = stopped_slot(play)
    gained = change(before, wallet(play))
    expected = dict(SLOTS[slot])
    if price:
        expected["1001"] = expected.get("1001", 0) - price
        expected = {key: value for key, value in expected.items() if value}
    check(gained == expected, f"spin {turn + 1} stops on slot {slot + 1} and pays it: {gained} against {expected}")
    points = play("state UserGatcha")["state"]["spin"]["point"]
    check(points == turn + 1, f"each spin adds a point: {points}")

# The framework's lucky boxes: an opening costs the set's price and pays its box.
play(f"tap {PAGE}ShowBoxes")
play("wait 1")
before = wallet(play)
cell = next(o for o in objects(play) if o["path"].startswith(PAGE + "Boxes/UILuckyBoxes/") and o["path"].endswith("/Closed"))
x, y = centre(cell["rect"])
play(f"tap {x} {y}")
play("wait 1")
opened = [box["id"] for box in play("state UserGatcha")["state"]["luckyBoxes"]["boxes"] if box["id"] != -1]
check(len(opened) == 1, f"one box opens: {opened}")
expected = dict(BOXES[opened[0]])
expected["1001"] = expected.get("1001", 0) - BOX_COST
expected = {key: value for key, value in expected.items() if value}
gained = change(before, wallet(play))
check(gained == expected, f"the box is paid for and pays: {gained} against {expected}")
play.close()
