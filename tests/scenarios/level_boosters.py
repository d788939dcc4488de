"""Each booster, pressed on its button in the level's bar, spends one of its stock and visibly acts: the hint takes a
match out of the level, the shuffle deals the pile anew, the throw-out sends the tray's tiles back onto the pile and
the freeze stops the clock for a while."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
play = driving.level_session(drive, data, 6)
for booster in ("Hint", "Shuffle", "ThrowOut", "Freeze"):
    play(f"currency {booster} 2")
driving.start_level(play, 12)


def press(booster):
    """Taps the booster's button and lets it work; the stock before and after, and the level before."""
    before = play("game")
    play(f"tap BottomFrame/{booster}")
    play("wait 3")
    after = play("game")
    check(after["boosters"][booster] == before["boosters"][booster] - 1,
          f"{booster} spends one: {before['boosters']} -> {after['boosters']}")
    return before, after


def pick_two_kinds():
    first = play("tiles")["tiles"][0]
    play(f"tap {first['x']} {first['y']}")
    play("wait 0.5")
    second = next(t for t in play("tiles")["tiles"] if t["kind"] != first["kind"])
    play(f"tap {second['x']} {second['y']}")
    play("wait 1")
    check(play("game")["tray"] == 2, "two picks of two kinds lie in the tray")


# The hint completes a kind the tray holds: three items leave the level.
first = play("tiles")["tiles"][0]
play(f"tap {first['x']} {first['y']}")
play("wait 1")
before, after = press("Hint")
check(after["items"] == before["items"] - 3 and after["tray"] == 0,
      f"the hint matches the picked kind: {before} -> {after}")

# The shuffle moves the pile: most tiles in sight lie elsewhere afterwards.
spots = {t["id"]: (t["x"], t["y"]) for t in play("tiles")["tiles"]}
before, after = press("Shuffle")
play("wait 2")
moved = 0
for tile in play("tiles")["tiles"]:
    x, y = spots.get(tile["id"], (-1e9, -1e9))
    moved += abs(tile["x"] - x) + abs(tile["y"] - y) > 20
check(moved > len(spots) // 2, f"the shuffle moves most tiles in sight: {moved} of {len(spots)}")
check(after["items"] == before["items"], f"the shuffle keeps every item: {before} -> {after}")

# The throw-out empties the tray onto the pile.
pick_two_kinds()
before, after = press("ThrowOut")
check(after["tray"] == 0 and after["pile"] == before["pile"] + 2,
      f"the throw-out puts the tray's two tiles back on the pile: {before} -> {after}")
check(after["inGame"], "play goes on after the throw-out")

# The freeze holds the clock, and it runs again once the freeze is over.
before, frozen = press("Freeze")
play("wait 3")
held = play("game")
check(abs(held["seconds"] - frozen["seconds"]) < 0.2 and before["seconds"] - frozen["seconds"] < 1,
      f"the freeze holds the clock: {before['seconds']} -> {frozen['seconds']} -> {held['seconds']}")
for _ in range(30):
    play("wait 1")
    if play("game")["seconds"] < held["seconds"] - 0.5:
        break
check(play("game")["seconds"] < held["seconds"] - 0.5, "the clock runs again after the freeze")
play.close()
