"""The developer profile carries the cheats: the developer strip in the level and at home opens the cheat panel,
whose buttons give coins, win the running level and move the race car on, and the E key takes a new player past the introduction to home.
The shipped (release) profile shows no cheat anywhere, and its keys do nothing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
PANEL = "UI/Cheats/Panel/Panel/Title"
WIN_CHAIN = ("NewContent/Panel/Body/Next", "LevelReward/Panel/Body/Buttons/ClaimNoAds", "Chest/Panel/Collect",
             "LevelComplete/Panel/Body/Buttons/Home", "Rating/Panel/Close")
COIN = "1001"


def paths(play):
    return [o["path"] for o in play("tree")["objects"]]


def shown(play, ending):
    return any(path.endswith(ending) for path in paths(play))


def tappable(play, ending):
    return any(o["path"].endswith(ending) and o["tappable"] for o in play("tree")["objects"])


def coins(play):
    return play("state UserCurrency")["state"]["idMaps"][COIN]["safeValue"]


def open_panel(play, strip):
    play(f"tap {strip}/Developer/Toggle")
    play("wait 0.5")
    play(f"tap {strip}/Developer/Panel/Cheats")
    play("wait 0.5")
    check(shown(play, PANEL), f"the strip of {strip} opens the cheat panel")


def close_panel(play):
    play("tap UI/Cheats/Panel/Panel/Close")
    play("wait 0.5")
    check(not shown(play, PANEL), "the panel's close button hides it")


# The developer profile, from the command line as ./play passes it on.
play = driving.level_session(drive, data + "_developer", 3, "--profile", "developer")
check(shown(play, "InGameView/TopFrame/Developer/Toggle"), "the level shows the developer key")
open_panel(play, "UI/InGameView/TopFrame")
before = coins(play)
play("tap UI/Cheats/Panel/Panel/Body/Coins")
play("wait 0.5")
check(coins(play) == before + 1000, f"the coin button gives 1000 coins: {before} -> {coins(play)}")
close_panel(play)
play("shortcut c")
check(shown(play, PANEL), "C opens the panel")
play("shortcut c")
check(not shown(play, PANEL), "C closes it again")

# E, once the level runs: past the new player's levels, the level won; the win's chain ends at home.
play("tap 375 700")
for _ in range(40):
    if play("game")["inGame"]:
        break
    play("wait 0.5")
play("shortcut e")
for _ in range(240):
    if tappable(play, "UI/MainView/Developer/Toggle"):
        break
    for button in WIN_CHAIN:
        if tappable(play, button):
            play(f"tap {button}")
            break
    play("wait 0.5")
check(shown(play, "UI/MainView/Developer/Toggle"), "home shows the developer key")
open_panel(play, "UI/MainView")
close_panel(play)

# The strip's last key opens the car race; once the player races, the panel's car button moves the car 3 points on.
play("tap UI/MainView/Developer/Panel/CarRace")
play("until CarRacePlay/Panel/Body/PlayButton 10")
play("wait 1")
play("tap CarRacePlay/Panel/Body/PlayButton")
play("until CarRaceGame/Panel/Close 10")
play("wait 1")
play("tap CarRaceGame/Panel/Close")
play("wait 1")
play("shortcut c")
play("tap UI/Cheats/Panel/Panel/Body/Car")
play("wait 0.5")
race = play("race state")
check(race["racing"] and race["points"] == 3, f"the car button moves the racing car from 0 to 3: {race}")
close_panel(play)
play.close()

# The release profile: no developer key, no panel, and the keys do nothing.
play = driving.level_session(drive, data + "_release", 3)
tiles = len(play("tiles")["tiles"])
for key in ("c", "t", "w", "e"):
    play(f"shortcut {key}")
play("wait 1")
check(not any("Developer" in path or path.startswith("UI/Cheats") for path in paths(play)),
      "no cheat object shows in the release profile")
check(len(play("tiles")["tiles"]) == tiles, "the win key leaves the pile as it was")
play.close()
