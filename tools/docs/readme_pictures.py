"""Takes the README's pictures with the driver: the first lesson, a pile in play, a won level's popup and home.
Usage: python3 tools/docs/readme_pictures.py build/release/bin/tilebasket-drive OUT_FOLDER
docs/pictures/ holds them scaled down to 300 pixels wide."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "scenarios", "lib"))
import driving  # noqa: E402

drive, out = sys.argv[1], sys.argv[2]
play = driving.Session(drive, ["--seed", "5", "--data-dir", tempfile.mkdtemp(), "--now", "2026-03-02T10:00:00",
                               "--size", "432x768"])
# The popups between a win and the level-complete popup, and the ways a player takes through them.
WAYS_ON = ("TestAdCard/Close", "NewContent/Panel/Body/Next", "LevelReward/Panel/Body/Buttons/Claim")


def objects():
    return play("tree")["objects"]


def tappable(path):
    return any(o["path"].endswith(path) and o["tappable"] for o in objects())


def start_offered_level():
    play("until LevelPlay/Panel/Body/Play 20")
    play("wait 1")
    play("tap LevelPlay/Panel/Body/Play")
    while not play("game")["ready"]:
        play("wait 0.25")
    play("tap 375 700")
    play("wait 2")


def on_to_level_complete():
    for _ in range(120):
        if tappable("LevelComplete/Panel/Body/Buttons/Home"):
            return
        way = next((o["path"] for o in objects() if o["tappable"] and
                    (o["path"].endswith(WAYS_ON) or ("/Chest/" in o["path"] or "/ShowReward/" in o["path"]) and
                     o["path"].endswith("/Collect"))), None)
        if way:
            play(f"tap {way}")
        play("wait 0.5")


driving.through_boot(play)
play("tap 375 700")
play("wait 2.5")
play(f"shot {out}/lesson.png")

play("advance 11")
start_offered_level()
play("solve 12")
play(f"shot {out}/level.png")
play("solve")
on_to_level_complete()
play("wait 1")
play(f"shot {out}/complete.png")

play("tap LevelComplete/Panel/Body/Buttons/Home")
for _ in range(30):
    play("wait 0.5")
    if tappable("Rating/Panel/Close"):
        play("tap Rating/Panel/Close")
# Home's first lesson points at Play: the player follows it and backs out of the level's start popup.
rect = next(o["rect"] for o in objects() if o["path"].endswith("HOME/PlayButton"))
play(f"tap {rect[0] + rect[2] / 2} {rect[1] + rect[3] / 2}")
play("until LevelPlay/Panel/Close 5")
play("wait 1")
play("tap LevelPlay/Panel/Close")
play("wait 3")
play(f"shot {out}/home.png")
play.close()
