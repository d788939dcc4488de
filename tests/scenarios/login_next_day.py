"""The daily login and the fortune path over a night, by the driver's clock. Past the introduction home marks the
first day's reward; its popup pays 50 coins for day 1 and closes, and the mark turns to waiting. The next morning
the mark is back and day 2 pays its two hints, while the fortune path has started afresh: the streak of the wins
before is gone and home's count-down runs to the new midnight."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
size = sys.argv[3:] or ["--size", "540x960"]
shot = "login_" + size[-1]
HOME = "UI/MainView/Pages/Contents/HOME/"
LOGIN, POPUP = HOME + "LeftColumn/DailyLogin/", "DailyLogin/Panel/Body/"
FORTUNE_STREAK, HINT = "142542277", "1004"


def tree(play):
    return play("tree")["objects"]


def shown(play, path):
    return any(o["path"].endswith(path) for o in tree(play))


def tappable(play, path):
    return any(o["path"].endswith(path) and o["tappable"] for o in tree(play))


def centre(play, path):
    x, y, w, h = next(o["rect"] for o in tree(play) if o["path"].endswith(path))
    return f"{x + w / 2} {y + h / 2}"


def home(play):
    """Closes the next level's start popup and a rating question, and goes through home's first lesson (play, then
    back), until home has taken taps for ten seconds with nothing over it."""
    quiet = 0
    for _ in range(240):
        for close in ("LevelPlay/Panel/Close", "Rating/Panel/Close"):
            if tappable(play, close):
                play("wait 1")
                play(f"tap {close}")
                play("wait 1")
        if tappable(play, "HOME/PlayButton") and not tappable(play, LOGIN + "Face"):
            play(f"tap {centre(play, 'HOME/PlayButton')}")
            play("until LevelPlay/Panel/Close 10")
        quiet = quiet + 1 if tappable(play, LOGIN + "Face") and not shown(play, "/Panel/Close") else 0
        if quiet == 40:
            return
        play("wait 0.25")
    check(False, "home shows")


def currency(play, key):
    return round(play("state UserCurrency")["state"]["idMaps"][key]["safeValue"])


def streak(play):
    return play("state UserData")["state"]["stats"][FORTUNE_STREAK]["value"]["m_IntValue"]


def open_login(play, name):
    play(f"tap {LOGIN}Face")
    play(f"until {POPUP}Day7 5")
    play("wait 1")
    play(f"shot {shot}_{name}.png")


def claim(play, day):
    before = currency(play, "1001"), currency(play, HINT)
    check(tappable(play, f"{POPUP}Day{day}/Claim"), f"day {day} can be claimed")
    play(f"tap {POPUP}Day{day}/Claim")
    play("wait 2")
    check(not shown(play, "DailyLogin/Panel"), "a claim closes the popup")
    return currency(play, "1001") - before[0], currency(play, HINT) - before[1]


play = driving.level_session(drive, data, 3, "--now", "2026-03-02T10:00:00", *size)
# Past the introduction, where a won level leads straight into the next, to the next level's start popup.
play("advance 7")
play("until LevelPlay/Panel/Body/Play 10")
home(play)
play(f"shot {shot}_home.png")
fortune = [o for o in tree(play) if "RightColumn/FortunePath" in o["path"]]
check(any(o["path"].endswith("FortunePath/Time/Label") and o["text"].startswith("13h") for o in fortune),
      f"home's fortune button counts down to midnight: {[o['text'] for o in fortune]}")
check(shown(play, LOGIN + "Face/Claim") and not shown(play, LOGIN + "Face/Time"), "day 1 is marked at home")
won = streak(play)
check(won > 0, f"the wins made a fortune streak: {won}")

open_login(play, "day1")
check(not tappable(play, f"{POPUP}Day2/Claim"), "day 2 waits for tomorrow")
check(claim(play, 1)[0] == 50, "day 1 pays 50 coins")
check(shown(play, LOGIN + "Face/Time") and not shown(play, LOGIN + "Face/Claim"), "home's mark waits")
open_login(play, "claimed")
check(not tappable(play, f"{POPUP}Day1/Claim"), "day 1 is taken")
play("tap DailyLogin/Panel/Close")
play("wait 1")

# The next morning, by the driver's clock, with the app in the background overnight.
play("minimise")
play("clock +86400")
play("restore")
play("wait 2")
check(shown(play, LOGIN + "Face/Claim"), "a new day marks the login reward again")
check(streak(play) == 0, f"the fortune path starts afresh: streak {streak(play)}")
fortune = [o["text"] for o in tree(play) if o["path"].endswith("RightColumn/FortunePath/Time/Label")]
check(fortune and fortune[0].startswith("13h"), f"the count-down runs to the new midnight: {fortune}")
open_login(play, "day2")
check(claim(play, 2)[1] == 2, "day 2 pays two hints")
play.close()
