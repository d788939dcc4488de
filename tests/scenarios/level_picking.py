"""Picking by touches on the tiles the screen shows: the pressed tile is highlighted on the frame of the press;
picking A, B, A lays the tray out as A, A, B; the third A matches, its stars fly to the counter and count up, and
the B left behind slides into the first slot. Then ten picks a second for three seconds: every one of them lands."""
import collections
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
play = driving.level_session(drive, data, 5)
driving.start_level(play, 12)


def tiles():
    return play("tiles")["tiles"]


def by_kind(shown):
    kinds = collections.defaultdict(list)
    for tile in shown:
        kinds[tile["kind"]].append(tile)
    return kinds


def tap(tile):
    play(f"tap {tile['x']} {tile['y']}")


def star_text():
    [value] = [o["text"] for o in play("tree")["objects"] if o["path"].endswith("TopFrame/Stars/Value")]
    return int(value.replace(",", ""))


# A kind with three copies in sight, and another kind.
kinds = by_kind(tiles())
a = max(kinds, key=lambda kind: len(kinds[kind]))
check(len(kinds[a]) >= 3, f"three tiles of one kind show: {dict((k, len(v)) for k, v in kinds.items())}")
b = next(kind for kind in kinds if kind != a)

# The press alone highlights the tile under the finger, and only it.
first = kinds[a][0]
play(f"press {first['x']} {first['y']}")
lit = [tile["id"] for tile in tiles() if tile["outlined"]]
check(lit == [first["id"]], f"the frame of the press highlights the pressed tile {first['id']}: {lit}")
play("release")
play("wait 1")
check(play("tray")["kinds"] == [a], f"the first pick lies in the tray: {play('tray')}")
first_slot = play("tray")["x"][0]

tap(by_kind(tiles())[b][0])
play("wait 1")
tap(by_kind(tiles())[a][0])
play("wait 1")
tray = play("tray")
check(tray["kinds"] == [a, a, b], f"A, B, A shows A, A, B: {tray}")

before = play("game")
stars_shown = star_text()
tap(by_kind(tiles())[a][0])
flights = []
for _ in range(40):
    play("wait 0.05")
    flights.append(sum(1 for o in play("tree")["objects"] if "/Flights/Star" in o["path"]))
play("wait 2")
after = play("game")
tray = play("tray")
check(after["items"] == before["items"] - 3, f"the third A takes three items out of the level: {before} -> {after}")
check(max(flights) > 0, f"stars fly to the counter after the match: {flights}")
check(after["star"] > before["star"], f"the match earns stars: {before['star']} -> {after['star']}")
check(star_text() == after["star"] and star_text() > stars_shown,
      f"the counter counts up to the stars earned: {stars_shown} -> {star_text()} ({after['star']})")
check(tray["kinds"] == [b], f"only B stays in the tray: {tray}")
check(abs(tray["x"][0] - first_slot) < 0.05, f"B closes the gap into the first slot at {first_slot}: {tray}")


def choose(shown, tray):
    """The pick that completes a kind with the fewest picks, else the kind most in sight while the tray has room."""
    kinds = by_kind(shown)
    held = collections.Counter(tray["kinds"])
    free = tray["slots"] - len(tray["kinds"])
    complete = [(3 - held[kind], kind) for kind in kinds if len(kinds[kind]) >= 3 - held[kind] <= free]
    if complete:
        return kinds[min(complete)[1]][0]
    if free < 4 or not kinds:
        return None
    return kinds[max(kinds, key=lambda kind: len(kinds[kind]))][0]


# Ten picks a second: a tap lasts two frames and four more pass before the next.
start = play("game")
taken = set()
picks = 0
for _ in range(30):
    shown = tiles()
    check(not taken & {tile["id"] for tile in shown}, f"no picked tile is left in the pile: {taken}")
    pick = choose(shown, play("tray"))
    if pick is None:
        play("wait 0.1")
        continue
    tap(pick)
    taken.add(pick["id"])
    picks += 1
    play("wait 0.0667")
play("wait 2")
end = play("game")
check(picks >= 25, f"the fast run picked at least 25 times in three seconds: {picks}")
check(end["pile"] == start["pile"] - picks, f"each of {picks} quick picks left the pile: {start} -> {end}")
check(not taken & {tile["id"] for tile in tiles()}, "no quickly picked tile is back in the pile")
check(end["inGame"], f"the quick picks leave the level playing: {end}")
play.close()
