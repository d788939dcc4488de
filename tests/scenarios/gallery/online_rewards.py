"""On the online page: the home button counts down to the first step while the ladder's rows wait; after time away
from the page the step is due at once, the home button's first due tap only clears the first-time mark, and the
ladder's row claims the step, which pays it once and moves the button to the next step."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
shots = os.environ.get("OFFER_SHOTS")
PAGE = "OnlinePage/"
ROW = PAGE + "Ladder/Rows/Row/Claim"


def shown(play, ending):
    """The visible objects whose path ends so, top to bottom."""
    found = [o for o in play("tree")["objects"] if o["path"].endswith(ending)]
    return sorted(found, key=lambda o: -o["rect"][1])


def part(play):
    return play("state UserOnlineReward")["state"]


def slots(state):
    return [state["onlineRewards"][key]["claimed"] for key in sorted(state["onlineRewards"])]


def wallet(play):
    currencies = play("state UserCurrency")["state"]["idMaps"]
    return {key: value["safeValue"] for key, value in currencies.items()}


def shot(play, name):
    if shots:
        play(f"shot {os.path.join(shots, name)}")


shutil.rmtree(data, ignore_errors=True)
play = driving.Session(drive, driving.gallery(data) + sys.argv[3:])
# The login banner passes first.
play("wait 5")
play("tap TabOnline")
play(f"until {PAGE}HomeButton/Time")
play("wait 0.5")
[time] = shown(play, PAGE + "HomeButton/Time")
check(time["text"] not in ("", "0:00", "00:00"), f"the home button counts down to the first step: {time['text']}")
check(not shown(play, PAGE + "HomeButton/Ready"), "nothing is due yet")
claims = shown(play, ROW)
check(len(claims) == 3 and not any(claim["tappable"] for claim in claims), "the three rows wait for their minutes")
shot(play, "online_waiting.png")

# Away from the page for six minutes: the first step, of five, is due when the page shows again.
play("tap TabAds")
play("wait 0.5")
play("clock +360")
play("tap TabOnline")
play(f"until {PAGE}HomeButton/Ready")
play("wait 0.5")
check(not shown(play, PAGE + "HomeButton/Time"), "the due step shows no count-down")
check(shown(play, ROW)[0]["tappable"], "the first row can be claimed")
shot(play, "online_claimable.png")

before = wallet(play)
play(f"tap {PAGE}HomeButton")
state = part(play)
check(not state["firstTimeReceive"] and not any(slots(state)), "the first due tap only clears the first-time mark")
x, y, width, height = shown(play, ROW)[0]["rect"]
play(f"tap {x + width / 2} {y + height / 2}")
play("wait 1")
state = part(play)
check(slots(state)[0] and not any(slots(state)[1:]), f"the row claims the first step only: {slots(state)}")
after = wallet(play)
gained = {key: after[key] - before.get(key, 0) for key in after if after[key] != before.get(key, 0)}
check(gained in ({"1001": 20}, {"1004": 1}), f"the step pays one of its bundles once: {gained}")
check(shown(play, PAGE + "HomeButton/Time") and not shown(play, PAGE + "HomeButton/Ready"),
      "the home button counts to the next step")
check(shown(play, PAGE + "Ladder/Rows/Row/Received"), "the claimed row is marked")
play(f"tap {PAGE}HomeButton")
check(slots(part(play)) == slots(state), "a step not yet due pays nothing")
play.close()
