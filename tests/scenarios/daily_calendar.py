"""The daily-puzzle calendar as a player meets it from home, on the driver's clock: today's puzzle plays at once and
marks its day; an earlier day plays only after a rewarded ad watched to its end; the next day is today in turn; and
three finished days make the month's first chest claimable, which pays its coins once and, claimed, never again,
also after a restart."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
NOW = "2026-03-10T10:00:00"
CALENDAR = "DailyPuzzle/Panel/Body"
PLAY, PLAY_ADS = f"{CALENDAR}/Play", f"{CALENDAR}/PlayAds"
CHEST3 = f"{CALENDAR}/Chests/Bar/Chest3"
AD_CLOSE = "TestAdCard/Close"
COIN = "1001"


def objects(play):
    return play("tree")["objects"]


def shown(play, path):
    return any(o["path"].endswith(path) for o in objects(play))


def tappable(play, path):
    return any(o["path"].endswith(path) and o["tappable"] for o in objects(play))


def text_of(play, path):
    return next((o["text"] for o in objects(play) if o["path"].endswith(path)), None)


def coins(play):
    return play("state UserCurrency")["state"]["idMaps"][COIN]["safeValue"]


def finished(play):
    days = play("state UserSaveData")["state"].get("dailyPuzzleDays") or {}
    return sorted(days.get("2026:3", []))


def claimed(play):
    rewards = play("state UserSaveData")["state"].get("dailyPuzzleRewards") or {}
    return rewards.get("2026:3", [])


def at_home(play, seconds=30):
    """Waits until home shows with nothing over it, closing what home may ask first."""
    for _ in range(int(seconds * 4)):
        for close in ("Rating/Panel/Close", "LevelPlay/Panel/Close", "SpecialOffer/Panel/Close"):
            if tappable(play, close):
                play(f"tap {close}")
                play("wait 1")
        paths = [o["path"] for o in objects(play)]
        over = {path.split("/")[1] for path in paths if path.startswith("UI/") and path.count("/") > 1}
        if "MainView" in over and not over - {"MainView", "TutorialLayer"} and tappable(play, "LeftColumn/Daily/Face"):
            return
        play("wait 0.25")
    check(False, f"home shows within {seconds} s")


def open_calendar(play):
    at_home(play)
    play("tap LeftColumn/Daily/Face")
    play(f"until {CALENDAR}/Days 10")
    play("wait 1")


def play_chosen_day(play):
    """From the daily start popup through the won puzzle and its results back home."""
    play("until DailyPuzzlePlay/Panel/Body/Play 10")
    play("wait 0.5")
    play("tap DailyPuzzlePlay/Panel/Body/Play")
    win_and_go_home(play)


def win_and_go_home(play):
    """Solves the running puzzle and goes through its results back home."""
    # Solved a stretch at a time: a break ad may come over the pile, and a player closes it once it lets them.
    for _ in range(60):
        if play("solve 15 boosters")["won"]:
            break
        if tappable(play, AD_CLOSE) and not text_of(play, "TestAdCard/Countdown"):
            play(f"tap {AD_CLOSE}")
    check(play("game")["items"] == 0, "the daily puzzle is won")
    for _ in range(240):
        for button in ("LevelReward/Panel/Body/Buttons/Claim", "LevelComplete/Panel/Body/Buttons/Home",
                       "LevelComplete/Panel/Body/Buttons/Continue", "Rating/Panel/Close", "Chest/Panel/Collect"):
            if tappable(play, button):
                play(f"tap {button}")
                play("wait 1")
        if tappable(play, AD_CLOSE) and not text_of(play, "TestAdCard/Countdown"):
            play(f"tap {AD_CLOSE}")
        if tappable(play, "LeftColumn/Daily/Face"):
            return
        play("wait 0.5")
    check(False, f"home follows the won puzzle: {[o['path'] for o in objects(play) if o['tappable']]}")


# A player past the daily puzzle's unlock level, at home.
shutil.rmtree(data, ignore_errors=True)
first = driving.Session(drive, ["--seed", "3", "--data-dir", data, "--now", NOW])
driving.through_boot(first)
first("stat Level 12")
first.close()
play = driving.Session(drive, ["--seed", "3", "--data-dir", data, "--now", NOW])
play("until MainView 30")

# Today plays at once and marks its day.
open_calendar(play)
check(tappable(play, PLAY) and not shown(play, PLAY_ADS), "today's puzzle plays without an ad")
check(text_of(play, f"{PLAY}/Label") == "March 10", f"the play button names today: {text_of(play, PLAY + '/Label')}")
play(f"tap {PLAY}")
play_chosen_day(play)
check(finished(play) == [10], f"today's win marks the tenth: {finished(play)}")

# An earlier day needs an ad: one closed early opens nothing, one watched to its end starts the puzzle.
open_calendar(play)
check(not shown(play, PLAY) and tappable(play, PLAY_ADS), "with today finished only the ad button shows")
check(text_of(play, f"{PLAY_ADS}/Ready/Label") == "March 9", "the ninth is chosen")
play(f"tap {PLAY_ADS}")
play("wait 1.5")
play(f"tap {AD_CLOSE}")
play("wait 1")
check(shown(play, CALENDAR) and not shown(play, "DailyPuzzlePlay/Panel"), "an ad closed early starts nothing")
play(f"tap {PLAY_ADS}")
play("wait 6")
play(f"tap {AD_CLOSE}")
play_chosen_day(play)
check(finished(play) == [9, 10], f"the ninth is finished after its ad: {finished(play)}")

# The next day on the clock is today in turn, and its win is the third finished day.
play("minimise")
play("clock +86400")
play("restore")
open_calendar(play)
check(text_of(play, f"{PLAY}/Label") == "March 11", "after midnight the eleventh is today")
check(shown(play, f"{CHEST3}/Note") and not tappable(play, f"{CHEST3}/Closed"), "two days open no chest")
play(f"tap {PLAY}")
play_chosen_day(play)
check(finished(play) == [9, 10, 11], f"three days finished: {finished(play)}")

# A day won once more (replayed by hand through the driver) still counts once toward the chests.
play("daily 11")
win_and_go_home(play)
check(finished(play) == [9, 10, 11], f"a day won twice is finished once: {finished(play)}")

play.close()

# A restart keeps the three days; an optional third argument keeps a copy of the player here, for pictures.
if len(sys.argv) > 3:
    shutil.rmtree(sys.argv[3], ignore_errors=True)
    shutil.copytree(data, sys.argv[3])


def restarted():
    session = driving.Session(drive, ["--seed", "3", "--data-dir", data, "--now", "2026-03-11T12:00:00"])
    session("until MainView 30")
    open_calendar(session)
    return session


# Three finished days pay the first chest once.
play = restarted()
check(tappable(play, f"{CHEST3}/Closed"), "three finished days make the first chest claimable")
before = coins(play)
play(f"tap {CHEST3}/Closed")
play("until Chest/Panel/Hint 10")
play("wait 1")
play("tap Chest/Panel/Collect")
play("wait 2")
paid = coins(play) - before
check(paid == 100, f"the first chest pays its 100 coins: {paid}")
check(claimed(play) == [3], f"the chest is booked as claimed: {claimed(play)}")
check(shown(play, f"{CHEST3}/Opened") and not tappable(play, f"{CHEST3}/Closed"), "a claimed chest stays open")
play.close()

# Never twice: after a restart the claimed chest still shows open and takes no tap.
again = restarted()
check(shown(again, f"{CHEST3}/Opened") and not tappable(again, f"{CHEST3}/Closed"), "claimed, it stays claimed")
check(claimed(again) == [3] and coins(again) == before + paid, f"one claim only: {claimed(again)}")
again.close()
