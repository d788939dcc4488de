"""The car race, which players are never offered, reached through the driver's `race` (as the developer's cheat opens
it): a race entered from its play popup; a won level with the player one point from the finish ends the race in the
first place, pays stage 1's first prize as a bonus chest and opens stage 2; a stage won from home pays its chest and
then offers the next stage. With a fourth argument, pictures of each popup go into that folder."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
shots = sys.argv[3] if len(sys.argv) > 3 else None
size = sys.argv[4] if len(sys.argv) > 4 else "540x960"
COIN = "1001"


def shot(session, name):
    if shots:
        width = size.split("x")[0]
        session("shot " + os.path.join(shots, f"{name}_{width}.png"))


def texts(session, part):
    return [o["text"] for o in session("tree")["objects"] if part in o["path"] and o.get("text")]


def coins(session):
    return session("state UserCurrency")["state"]["idMaps"][COIN]["safeValue"]


session = driving.level_session(drive, data, 3, "--now", "2026-03-02T10:00:00", "--size", size)
session("advance 1")
session("race")
session("until CarRacePlay/Panel/Body/PlayButton 10")
session("wait 1")
check("Stage 1" in texts(session, "CarRacePlay/Panel/Body/PlayButton"), "the play popup offers stage 1")
shot(session, "race_play")
session("tap CarRacePlay/Panel/Body/PlayButton")
session("until CarRaceGame/Panel/Close 10")
session("wait 1")
race = session("race state")
check(race["racing"] and race["points"] == 0 and race["stage"] == 1, f"a race of stage 1 runs from the start: {race}")
session("tap CarRaceGame/Panel/Close")
session("wait 1")

# Four wins later, as the developer's cheat puts it, and some minutes on: the bots have moved a little.
session("race points 4")
session("clock +300")
session("race")
session("until CarRaceGame/Panel/Close 10")
session("wait 1")
session("wait 3")
shot(session, "race_mid")
session("tap CarRaceGame/Panel/Close")
session("wait 1")

# The fifth win, in a level: the race popup follows the level, the player is first and the chest pays stage 1's first
# prize (150 coins and a hint), not stage 2's.
won = session("advance 1")
popups = [popup for level in won["levels"] for popup in level["popups"]]
names = [popup["name"] for popup in popups]
check("CarRaceGame" in names and names.index("CarRaceGame") < names.index("Chest"),
      f"the race popup follows the level, then its chest: {names}")
chests = [popup for popup in popups if popup["name"] == "Chest"]
check(any("150" in popup["shows"].values() for popup in chests),
      f"a chest showed stage 1's first prize of 150 coins: {[popup['shows'] for popup in chests]}")
check(not any("250" in popup["shows"].values() for popup in chests), "no chest showed stage 2's 250 coins")
race = session("race state")
check(not race["racing"] and race["stage"] == 2, f"the win opened stage 2: {race}")
session("race")
session("until CarRacePlay/Panel/Body/PlayButton 10")
session("wait 1")
check("Stage 2" in texts(session, "CarRacePlay/Panel/Body/PlayButton"), "the play popup offers stage 2")

# Stage 2 won from home: the race's end, the chest, then the play popup of stage 3 once the coins have flown in.
session("tap CarRacePlay/Panel/Body/PlayButton")
session("until CarRaceGame/Panel/Close 10")
session("wait 1")
session("tap CarRaceGame/Panel/Close")
session("wait 1")
session("race points 5")
before = coins(session)
session("race")
session("until CarRaceGame/Panel/Body/Status 10")
session("wait 3.8")
check(texts(session, "CarRaceGame/Panel/Body/Status") == ["You made the podium!"], "the race says the player won")
shot(session, "race_end_win")
session("until Chest/Panel/Hint/Label 10")
session("wait 0.5")
session("tap Chest/Panel/Collect")
session("until CarRacePlay/Panel/Body/PlayButton 15")
session("wait 1")
check("Stage 3" in texts(session, "CarRacePlay/Panel/Body/PlayButton"), "after the chest the play popup offers stage 3")
check(coins(session) == before + 250, f"stage 2's first prize of 250 coins arrived: {before} -> {coins(session)}")
session.close()
