"""Both losses open the failed popup, and every continue it offers works by a tap on its button: a full tray shows
"Out Of Box!" and its continue empties the tray back onto the pile; a time-up shows "Time's Up!" and its continue
adds time to a running clock. A new player continues free; later the popup offers an ad (hidden while no ad can
show) and coins, or coins and the wait for the next free try."""
import collections
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
LEVEL = 4
# The boot starts the ad layer; over this content no network has an ad to give.
NO_FILL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "content", "no_fill")


def shown(play, part):
    return [o for o in play("tree")["objects"] if part in o["path"]]


def texts(play):
    return [o["text"] for o in play("tree")["objects"] if o["text"]]


def fill_tray(play):
    """Picks tiles so that no kind reaches three, until the tray is full."""
    for _ in range(60):
        tray = play("tray")
        if len(tray["kinds"]) == tray["slots"]:
            return
        held = collections.Counter(tray["kinds"])
        pick = next((t for t in play("tiles")["tiles"] if held[t["kind"]] < 2), None)
        check(pick is not None, f"a tile of a kind the tray holds fewer than two of shows: {tray}")
        play(f"tap {pick['x']} {pick['y']}")
        play("wait 0.5")
    check(False, "the tray fills")


def failed_popup(play, title):
    play("until LevelFailed 5")
    play("wait 4")
    check(title in texts(play), f"the failed popup reads {title!r}: {texts(play)}")
    check(not play("game")["inGame"], "no pick follows a loss")


def continue_by(play, button):
    play(f"tap {button}")
    for _ in range(40):
        if not shown(play, "LevelFailed"):
            break
        play("wait 0.1")
    check(not shown(play, "LevelFailed"), f"{button} closes the failed popup")
    play("wait 0.5")


def lose_by_full_tray(play, button):
    fill_tray(play)
    full = play("game")
    failed_popup(play, "Out Of Box!")
    continue_by(play, button)
    state = play("game")
    check(state["tray"] == 0 and play("tray")["kinds"] == [], f"{button} empties the tray: {state}")
    check(state["pile"] == full["pile"] + full["tray"], f"the tray's tiles are back on the pile: {full} -> {state}")
    check(state["inGame"], f"play goes on after {button}: {state}")
    play("wait 1")
    before = play("game")
    pick = play("tiles")["tiles"][0]
    play(f"tap {pick['x']} {pick['y']}")
    play("wait 0.5")
    check(play("game")["tray"] == 1, "a pick after the continue lands in the tray")
    check(play("game")["seconds"] < before["seconds"], "the clock runs again after the continue")


def lose_by_time(play, button):
    play(f"wait {play('game')['seconds'] + 1.5}")
    failed_popup(play, "Time's Up!")
    check(play("game")["seconds"] <= 0, "the clock stands at zero under the popup")
    continue_by(play, button)
    added = play("game")["seconds"]
    check(added > 20, f"{button} adds time: {added} s")
    play("wait 2")
    later = play("game")
    check(later["inGame"] and later["seconds"] < added, f"the added time runs: {added} -> {later}")


def session(name, *setup):
    play = driving.level_session(drive, os.path.join(data, name), 4, "--content", NO_FILL)
    for command in setup:
        play(command)
    driving.start_level(play, LEVEL)
    return play


# A player still in the first levels continues free, from either loss.
play = session("free")
lose_by_full_tray(play, "ContinueFree")
lose_by_time(play, "ContinueFree")
play.close()

def coins(play):
    return play("state UserCurrency")["state"]["idMaps"]["1001"]["safeValue"]


# Past them: the first loss offers an ad and coins. Here no ad network has one to show, so the ad continue shows
# but takes no tap, and coins are the way on.
play = session("paid", "stat ProgressLevel 10", "currency Coin 500")
fill_tray(play)
failed_popup(play, "Out Of Box!")
check(not shown(play, "ContinueFree"), "past the first levels no free continue shows")
ad_continue = [o for o in shown(play, "ContinueAds") if o["path"].endswith("ContinueAds")]
check(ad_continue and not any(o["tappable"] for o in ad_continue),
      f"without an ad to show the ad continue takes no tap: {ad_continue}")
check(shown(play, "ContinueCoin") and shown(play, "GiveUp"), "the coin continue and the give-up show")
continue_by(play, "ContinueCoin")
state = play("game")
check(state["tray"] == 0 and state["inGame"], f"the coin continue empties the tray and play goes on: {state}")
check(coins(play) == 400, f"the coin continue takes its price of 100: {coins(play)} left of 500")
lose_by_time(play, "ContinueCoin")
check(coins(play) == 300, f"the time-up's coin continue takes its price too: {coins(play)} left")
play.close()

# A player who has had an ad continue is shown the wait for the next free try beside the coins.
play = session("later", "stat ProgressLevel 10", "stat userContLose 1", "currency Coin 100")
play(f"wait {play('game')['seconds'] + 1.5}")
failed_popup(play, "Time's Up!")
check(shown(play, "NextContinue") and not shown(play, "ContinueAds"), "the wait for the next free try shows, no ad")
continue_by(play, "ContinueCoin")
check(coins(play) == 0 and play("game")["seconds"] > 20, "the last 100 coins buy the time")
play.close()
