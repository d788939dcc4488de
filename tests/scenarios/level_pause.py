"""Minimising the window during play opens the pause popup and stops the clock, also once the window is back. Its
resume button closes it and the level goes on; a tap beside it, over a tile, takes no tile and leaves the level
paused, and its close button resumes too."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
play = driving.level_session(drive, data, 7)
driving.start_level(play, 4)


def pause_shown():
    return [o for o in play("tree")["objects"] if "/Pause" in o["path"] and "TopFrame" not in o["path"]]


play("wait 2")
running = play("game")
check(not pause_shown(), "no pause popup during play")
tile = play("tiles")["tiles"][0]
play("minimise")
at_minimise = play("game")
play("wait 3")
check(pause_shown(), "minimising opens the pause popup")
minimised = play("game")
check(abs(minimised["seconds"] - at_minimise["seconds"]) < 0.05 and not minimised["inGame"],
      f"the level is paused while minimised: {running} -> {at_minimise} -> {minimised}")
play("restore")
play("wait 3")
restored = play("game")
check(pause_shown(), "the pause popup stays once the window is back")
check(abs(restored["seconds"] - minimised["seconds"]) < 0.05, f"the clock stands: {minimised} -> {restored}")
play("tap Resume")
play("wait 1")
check(not pause_shown(), "resume closes the pause popup")
play("wait 2")
resumed = play("game")
check(resumed["inGame"] and resumed["seconds"] < restored["seconds"] - 1.5,
      f"the clock runs again after resume: {restored} -> {resumed}")
tile = play("tiles")["tiles"][0]
play(f"tap {tile['x']} {tile['y']}")
play("wait 0.5")
check(play("game")["tray"] == 1, "picking works again after resume")

# A tap beside the popup, over a tile, lands on its backdrop: nothing is taken and the level stays paused.
play("wait 1")
tiles = play("tiles")["tiles"]
play("minimise")
play("restore")
play("wait 1")
check(pause_shown(), "a second minimise pauses again")
[panel] = [o["rect"] for o in pause_shown() if o["path"].endswith("/Pause/Panel")]
beside = [t for t in tiles if not (panel[0] <= t["x"] <= panel[0] + panel[2] and panel[1] <= t["y"] <= panel[1] + panel[3])]
check(beside, f"a tile lies beside the pause popup's panel {panel}")
tile = beside[0]
play(f"tap {tile['x']} {tile['y']}")
play("wait 1")
check(pause_shown() and not play("game")["inGame"], "a tap beside the pause popup leaves the level paused")
check(play("game")["tray"] == 1, "the tap beside the pause popup picks nothing")
play("tap Panel/Close")
play("wait 1")
check(not pause_shown() and play("game")["inGame"], "the close button resumes as well")
play.close()
