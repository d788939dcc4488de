"""The car race lost: the bots reach the finish while the player has no point, so the race popup (opened through the
driver's `race`, as the developer's cheat does) says so and offers a retry of the stage for its coins; the retry takes
them and starts the stage again, and declining a retry starts the event again at stage 1. With a third argument,
pictures of each popup go into that folder (a fourth gives the window's size)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from driving import check  # noqa: E402
from race_steps import RaceSession  # noqa: E402


def enter_race(session):
    session("race")
    session("until CarRacePlay/Panel/Body/PlayButton 10")
    session("wait 1")
    session("tap CarRacePlay/Panel/Body/PlayButton")
    session("until CarRaceGame/Panel/Close 10")
    session("wait 1")
    session("tap CarRaceGame/Panel/Close")
    session("wait 1")


session = RaceSession(5)
enter_race(session)
# The slowest bot of stage 1 needs 240 s a point: twenty minutes on, every bot is at the finish.
session("clock +1250")
session("race")
session("until CarRaceGame/Panel/Body/Status 10")
session("wait 3.8")
check(session.texts("CarRaceGame/Panel/Body/Status") == ["No prize this time!"], "the race says the player lost")
session.shot("race_end_lose")
session("until CarRacePlay/Panel/Body/RetryButton 10")
session("wait 1")
check(session.texts("CarRacePlay/Panel/Body/RetryButton/Cost") == ["100"], "the retry costs stage 1's 100 coins")
session.shot("race_retry")
state = session("race state")
check(not state["racing"] and state["stage"] == 1, f"the loss keeps stage 1: {state}")

before = session.coins()
session("tap CarRacePlay/Panel/Body/RetryButton")
session("until CarRaceGame/Panel/Close 10")
session("wait 1")
check(session.coins() == before - 100, f"the retry took 100 coins: {before} -> {session.coins()}")
state = session("race state")
check(state["racing"] and state["points"] == 0 and state["stage"] == 1, f"the retry races stage 1 again: {state}")
session("tap CarRaceGame/Panel/Close")
session("wait 1")

# Lost again, and the retry declined: the event starts again at stage 1, with no race.
session("clock +1250")
session("race")
session("until CarRacePlay/Panel/Body/RetryButton 20")
session("wait 1")
session("tap CarRacePlay/Panel/Close")
session("wait 1")
state = session("race state")
check(not state["racing"] and state["stage"] == 1, f"declining the retry leaves no race at stage 1: {state}")
session.close()
