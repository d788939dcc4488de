"""The car race lost: the bots reach the finish while the player has no point, so the race popup (opened through the
driver's `race`, as the developer's cheat does) says so and offers a retry of the stage for its coins; the retry takes
them and starts the stage again, and declining a retry starts the event again at stage 1. With a fourth argument,
pictures of each popup go into that folder."""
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


def enter_race(session):
    session("race")
    session("until CarRacePlay/Panel/Body/PlayButton 10")
    session("wait 1")
    session("tap CarRacePlay/Panel/Body/PlayButton")
    session("until CarRaceGame/Panel/Close 10")
    session("wait 1")
    session("tap CarRaceGame/Panel/Close")
    session("wait 1")


session = driving.level_session(drive, data, 5, "--now", "2026-03-02T10:00:00", "--size", size)
session("advance 1")
enter_race(session)
# The slowest bot of stage 1 needs 240 s a point: twenty minutes on, every bot is at the finish.
session("clock +1250")
session("race")
session("until CarRaceGame/Panel/Body/Status 10")
session("wait 3.8")
check(texts(session, "CarRaceGame/Panel/Body/Status") == ["No prize this time!"], "the race says the player lost")
shot(session, "race_end_lose")
session("until CarRacePlay/Panel/Body/RetryButton 10")
session("wait 1")
check(texts(session, "CarRacePlay/Panel/Body/RetryButton/Cost") == ["100"], "the retry costs stage 1's 100 coins")
shot(session, "race_retry")
state = session("race state")
check(not state["racing"] and state["stage"] == 1, f"the loss keeps stage 1: {state}")

before = coins(session)
session("tap CarRacePlay/Panel/Body/RetryButton")
session("until CarRaceGame/Panel/Close 10")
session("wait 1")
check(coins(session) == before - 100, f"the retry took 100 coins: {before} -> {coins(session)}")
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
