"""The car race, which players are never offered, reached through the driver's `race` (as the developer's cheat opens
it): a race entered from its play popup; a won level with the player one point from the finish ends the race in the
first place, pays stage 1's first prize as a bonus chest and opens stage 2; a stage won from home pays its chest and
then offers the next stage. With a third argument, pictures of each popup go into that folder (a fourth gives the
window's size)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from driving import check  # noqa: E402
from race_steps import RaceSession  # noqa: E402

session = RaceSession(3)
session("race")
session("until CarRacePlay/Panel/Body/PlayButton 10")
session("wait 1")
check("Stage 1" in session.texts("CarRacePlay/Panel/Body/PlayButton"), "the play popup offers stage 1")
session.shot("race_play")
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
session.shot("race_mid")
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
check("Stage 2" in session.texts("CarRacePlay/Panel/Body/PlayButton"), "the play popup offers stage 2")

# Stage 2 won from home: the race's end, the chest, then the play popup of stage 3 once the coins have flown in.
session("tap CarRacePlay/Panel/Body/PlayButton")
session("until CarRaceGame/Panel/Close 10")
session("wait 1")
session("tap CarRaceGame/Panel/Close")
session("wait 1")
session("race points 5")
before = session.coins()
session("race")
session("until CarRaceGame/Panel/Body/Status 10")
session("wait 3.8")
check(session.texts("CarRaceGame/Panel/Body/Status") == ["You made the podium!"], "the race says the player won")
session.shot("race_end_win")
session("until Chest/Panel/Hint/Label 10")
session("wait 0.5")
session.shot("race_chest")
session("tap Chest/Panel/Collect")
session("until CarRacePlay/Panel/Body/PlayButton 15")
session("wait 1")
check("Stage 3" in session.texts("CarRacePlay/Panel/Body/PlayButton"), "after the chest the play popup offers stage 3")
check(session.coins() == before + 250, f"stage 2's first prize of 250 coins arrived: {before} -> {session.coins()}")
session.close()
