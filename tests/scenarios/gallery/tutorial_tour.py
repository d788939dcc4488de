"""The gallery's tour: a dialog, then a typed instruction under a shade with a hole over the coin button and a hand
pointing at it. A tap outside the hole does nothing, a tap on the button collects and goes on. The tour saves its
step, so the next run picks it up there and not at the dialog."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
LAYER = "TutorialPage/Tutorial/TutorialLayer/Container"
BOX_TEXT = LAYER + "/TutorialInstruction/Box/Text"


def run(commands):
    """Runs the gallery over the commands; every answer must be ok."""
    return driving.run(drive, driving.gallery(data), commands)


def visible(tree, ending):
    return [item for item in tree["objects"] if item["path"].endswith(ending)]


def one(tree, ending):
    found = visible(tree, ending)
    check(len(found) == 1, f"{ending} is on screen once, not {len(found)} times")
    return found[0]


def centre(item):
    x, y, width, height = item["rect"]
    return x + width / 2, y + height / 2


def coins(state):
    return state["idMaps"]["1001"]["safeValue"]


shutil.rmtree(data, ignore_errors=True)
first = run(["tap TabTutorial", "wait 0.5", "shot gallery_tutorial.png", "state UserCurrency", "tap StartButton",
             "wait 0.5", "shot gallery_tutorial_dialog.png", "tree",
             "tap TutorialDialog/Panel/Body/Ok", "wait 0.5", "tree", "wait 2", "tree",
             "shot gallery_tutorial_focus.png", "state UserCurrency", "state UserTutorial"])
trees = [answer for answer in first if "objects" in answer]
states = [answer["state"] for answer in first if "state" in answer]
before = coins(states[0])

dialog = trees[0]
check(one(dialog, "TutorialDialog/Panel/Title/Label")["text"] == "Welcome!", "the tour opens with its dialog")
check(not visible(dialog, LAYER + "/Shade"), "no shade under the dialog step")

typing, typed = trees[1], trees[2]
partial, whole = one(typing, BOX_TEXT)["text"], one(typed, BOX_TEXT)["text"]
check(whole == "Tap the yellow button to collect 100 coins.", f"the instruction reads in full: {whole!r}")
check(0 < len(partial) < len(whole) and whole.startswith(partial), f"half a second in, it is typing: {partial!r}")
check(visible(typed, LAYER + "/Shade"), "the shade darkens the screen")
hand, target = one(typed, LAYER + "/Hand/Finger"), one(typed, "TutorialPage/CollectButton")
hand_x, hand_y = centre(hand)
target_x, target_y = centre(target)
check(abs(hand_x - target_x) < 40 and target_y - 110 < hand_y < target_y, "the hand points at the coin button")
check(states[2]["playingSteps"] == {"8001": 8102}, f"the step is saved: {states[2]}")

# A tap outside the hole, on the replay button, changes nothing; the coin button works through it.
replay = one(typed, "TutorialPage/ReplayButton")
replay_x, replay_y = centre(replay)
second = run(["tap TabTutorial", "wait 0.5", "tap StartButton", "wait 3", "tree", "state UserCurrency",
              f"tap {replay_x} {replay_y}", "wait 0.5", "tree", "state UserCurrency", "state UserTutorial",
              "tap CollectButton", "wait 1", "tree", "state UserCurrency", "shot gallery_tutorial_finish.png",
              "wait 1", "tap 375 900", "wait 0.5", "state UserTutorial", "shot gallery_tutorial_done.png"])
trees = [answer for answer in second if "objects" in answer]
states = [answer["state"] for answer in second if "state" in answer]
resumed = trees[0]
check(not visible(resumed, "TutorialDialog/Panel/Title/Label"), "a restart skips the dialog already passed")
check(one(resumed, BOX_TEXT)["text"] == "Tap the yellow button to collect 100 coins.",
      "a restart resumes at the saved step")
check(coins(states[0]) == before, "no coins before the button is tapped")
check(one(trees[1], BOX_TEXT)["text"] == "Tap the yellow button to collect 100 coins.",
      "a tap outside the hole leaves the step")
check(coins(states[1]) == before, "a tap outside the hole reaches nothing")
check(not states[2]["tutorialPlayeds"], "and the tour was not replayed or ended")
check(coins(states[3]) == before + 100, f"the coin button collects through the hole: {coins(states[3])}")
check(one(trees[2], BOX_TEXT)["text"].startswith("Well done!"), "and the tour goes on")
check(states[4]["tutorialPlayeds"] == [8001], f"a tap on the last step ends the tour: {states[4]}")
