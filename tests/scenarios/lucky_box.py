"""The lucky box as a player past its unlock level meets it at home: the first pick is free and grants exactly what
its box held; a rewarded video watched to the end gives one more pick, after which the rest of the boxes are
revealed without being granted and the popup closes; reopened, everything is open and the time to the next boxes
shows. The next day, with the game still running, brings nine closed boxes and a free pick again, and only what that
day granted glows."""
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
HERE = os.path.dirname(os.path.abspath(__file__))
ASSET = os.path.join(HERE, "..", "..", "content", "GameAssets", "GatchaAsset.json")
POPUP = "LuckyBox/Panel"
GRID = POPUP + "/Body/UILuckyBoxes"
AD_CLOSE = "TestAdCard/Close"
NOW = "2026-03-02T10:00:00"


def contents():
    """What each box content pays: currency id to amount, by content id."""
    sets = json.load(open(ASSET))["luckyBoxes"]
    return {box["id"]: {str(c["contentId"]): c["amount"]["min"] for c in box["reward"]["currencies"]}
            for boxes in sets for box in boxes["boxes"]}


def objects(play):
    return play("tree")["objects"]


def shown(play, path):
    return any(o["path"].endswith(path) for o in objects(play))


def wallet(play):
    return {key: value["safeValue"] for key, value in play("state UserCurrency")["state"]["idMaps"].items()}


def granted(play):
    return play("state UserSaveData")["state"].get("luckyBoxRewardedLs") or []


def boxes(play):
    return play("state UserGatcha")["state"]["luckyBoxes"]["boxes"]


def box_cells(play):
    """The nine closed boxes' tap targets, in grid order, with whether each takes a tap."""
    return [o for o in objects(play) if o["path"].startswith("UI/") and f"{GRID}/" in o["path"]
            and o["path"].endswith("/Closed")]


def tap_box(play, index):
    cell = box_cells(play)[index]
    check(cell["tappable"], f"box {index} takes a tap")
    rect = cell["rect"]
    play(f"tap {rect[0] + rect[2] / 2} {rect[1] + rect[3] / 2}")


def paid(before, after, ids):
    """Whether the wallet grew by exactly what the granted contents hold."""
    expected = {}
    for content in ids:
        for currency, amount in contents()[content].items():
            expected[currency] = expected.get(currency, 0) + amount
    changed = {key: after[key] - before.get(key, 0) for key in after if after[key] != before.get(key, 0)}
    return changed == expected, changed, expected


def at_home(play):
    for _ in range(120):
        found = [o for o in objects(play) if o["path"].endswith("LeftColumn/Lucky/Face") and o["tappable"]]
        if found:
            play("wait 1")
            return
        for close in ("Rating/Panel/Close", "SpecialOffer/Panel/Close"):
            if shown(play, close):
                play(f"tap {close}")
        play("wait 0.5")
    check(False, "home shows the lucky box button")


def open_popup(play):
    play("tap LeftColumn/Lucky/Face")
    play(f"until {GRID} 5")
    play("wait 1")


# A player past the unlock level, at home on the second start.
shutil.rmtree(data, ignore_errors=True)
first = driving.level_session(drive, data, 3, "--now", NOW)
first("stat ProgressLevel 14")
first("stat Level 14")
first.close()
play = driving.Session(drive, ["--seed", "3", "--data-dir", data, "--now", "2026-03-02T10:05:00"])
at_home(play)
open_popup(play)
check(len(box_cells(play)) == 9 and all(cell["tappable"] for cell in box_cells(play)), "nine closed boxes to pick")
check(shown(play, POPUP + "/Body/Info") and not shown(play, POPUP + "/Body/Complete"), "the hint, no choice yet")

# The free pick grants what its box held, once.
before = wallet(play)
tap_box(play, 4)
play("wait 2")
ids = granted(play)
check(len(ids) == 1, f"one content is granted: {ids}")
ok, changed, expected = paid(before, wallet(play), ids)
check(ok, f"the free pick pays its box: {changed} against {expected}")
check(not any(cell["tappable"] for cell in box_cells(play)), "no more picks without the video")
check(shown(play, POPUP + "/Body/Complete/NoMore") and shown(play, POPUP + "/Body/Complete/Watch"),
      "no more and the video are offered")

# The video watched to its end gives the second pick.
play(f"tap {POPUP}/Body/Complete/Watch")
play(f"until {AD_CLOSE} 5")
play("wait 6")
play(f"tap {AD_CLOSE}")
play("wait 2")
check(sum(cell["tappable"] for cell in box_cells(play)) == 8, "after the video the eight closed boxes take a tap")
before = wallet(play)
tap_box(play, 0)
play("wait 1.5")
ids = granted(play)
check(len(ids) == 2, f"the second pick is granted too: {ids}")
ok, changed, expected = paid(before, wallet(play), ids[1:])
check(ok, f"the second pick pays its box: {changed} against {expected}")
play("wait 4")
check(not shown(play, POPUP), "the rest is revealed and the popup closes")
check(all(box["id"] != -1 for box in boxes(play)), "every box is open")
ok, changed, expected = paid(before, wallet(play), ids[1:])
check(ok, f"the revealed boxes grant nothing: {changed}")

open_popup(play)
check(shown(play, POPUP + "/Body/Time") and not shown(play, POPUP + "/Body/Info"), "all open: the time to the next")
play(f"tap {POPUP}/Close")
play("wait 1")

# The next day renews the boxes, and the free pick is there again.
play("minimise")
play("clock +86400")
play("restore")
play("wait 2")
check(all(box["id"] == -1 for box in boxes(play)), "the next day brings closed boxes")
check(granted(play) == [], f"yesterday's grants are forgotten while the game runs: {granted(play)}")
open_popup(play)
check(all(cell["tappable"] for cell in box_cells(play)), "the new boxes take a tap")
before = wallet(play)
tap_box(play, 8)
play("wait 2")
check(len(granted(play)) == 1, f"one content is granted today: {granted(play)}")
ok, changed, expected = paid(before, wallet(play), granted(play))
check(ok, f"the new day's free pick pays its box: {changed} against {expected}")

# No more: the rest is revealed, and only today's one grant glows.
play(f"tap {POPUP}/Body/Complete/NoMore")
play("wait 5")
check(not shown(play, POPUP), "no more reveals the rest and closes")
open_popup(play)
glowing = [o["path"] for o in objects(play) if o["path"].endswith("/Opened/Glow")]
check(len(glowing) == 1, f"only the box granted today glows: {glowing}")
play.close()
