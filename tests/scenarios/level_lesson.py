"""The first level's lesson as a new player meets it, from an empty data folder: the tiles lie on the lesson's places,
the start tap opens a shade with a hole over one tile, an instruction and a pointing hand; a tap beside the hole takes
nothing, a tap in it takes that tile, and the hole then moves to the next one; the first match moves the text on, and
the last pick ends the lesson, which is then played for good. With a third argument the screens are shot into that
folder."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
shots = sys.argv[3] if len(sys.argv) > 3 else None
play = driving.level_session(drive, data, 1)
LAYER = "TutorialLayer/Container/"


def shot(name):
    if shots:
        os.makedirs(shots, exist_ok=True)
        play(f"shot {os.path.join(shots, name)}.png")


def shown(suffix):
    return [o for o in play("tree")["objects"] if o["path"].endswith(suffix)]


def hole():
    [focus] = shown(LAYER + "Focus")
    x, y, w, h = focus["rect"]
    return x + w / 2, y + h / 2


def instruction():
    texts = shown(LAYER + "TutorialInstruction/Box/Text")
    return texts[0]["text"] if texts else ""


def tutorial_played():
    return 1001 in play("state UserTutorial")["state"].get("tutorialPlayeds", [])


play("level 1")
for _ in range(40):
    if play("game")["ready"]:
        break
    play("wait 0.25")
check(play("game")["ready"], "the first level offers play")
play("wait 1.5")
shot("1_ready")
play("tap 375 700")
play("wait 2.5")
check(shown(LAYER + "Shade") and shown(LAYER + "Hand/Finger"), "the lesson shows its shade and hand")
check(instruction() == "Tap the tile to put it in the tray.", f"the lesson tells what to do: {instruction()!r}")
shot("2_first_tile")

inside = play("tiles")["tiles"]
check(len(inside) == 1, f"only the tile in the hole can be taken: {inside}")
hx, hy = hole()
check(abs(inside[0]["x"] - hx) < 8 and abs(inside[0]["y"] - hy) < 8, f"the hole lies on that tile: {inside} {hx, hy}")
play(f"tap {hx + 133} {hy}")
play("wait 0.5")
check(play("game")["tray"] == 0, "a tap beside the hole takes nothing")

picks = 0
texts = []
while picks < 9:
    hx, hy = hole()
    play(f"tap {hx} {hy}")
    picks += 1
    play("wait 0.6")
    texts.append(instruction())
    if picks in (1, 3):
        play("wait 2")
        shot(f"3_after_pick_{picks}")
        texts[-1] = instruction()
    if play("game")["items"] == 0:
        break
check(picks == 9, f"nine taps in the hole clear the level: {picks}")
check(texts[0] == "Put three of a kind in the tray to match them!", f"the first pick moves the lesson on: {texts}")
check(texts[2].startswith("Great!"), f"the first match moves it on again: {texts}")
play("wait 1")
shot("4_cleared")
check(not shown(LAYER + "Shade") and not shown(LAYER + "Hand/Finger"), "the lesson ends with the last pick")
check(tutorial_played(), "the lesson is recorded as played")
play.close()
