"""Ads and shops as a player meets them past the introduction: a rewarded ad closed early grants nothing and leaves
the claim on offer, one watched to the end multiplies the level's stars; without a life home's play button opens the
lives shop, where coins refill the lives; from level 10 a won level shows an interstitial, and after buying ad removal
none shows while the rewarded ad still plays."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
AD_CARD, AD_CLOSE, CLAIM_ADS = "TestAdCard/Title", "TestAdCard/Close", "LevelReward/Panel/Body/Buttons/ClaimAds"
COIN, LIFE = "1001", "1002"


def objects(play):
    return play("tree")["objects"]


def text_of(play, path):
    return next((o["text"] for o in objects(play) if o["path"].endswith(path)), None)


def tappable(play, path):
    return any(o["path"].endswith(path) and o["tappable"] for o in objects(play))


def saved(play, currency):
    return play("state UserCurrency")["state"]["idMaps"][currency]["safeValue"]


def chest_stars(play):
    return play("state UserSaveData")["state"]["star"]


def win_level(play):
    """Plays the level the start popup offers, as far as its reward popup; a full-screen ad on the way is watched."""
    play("tap LevelPlay/Panel/Body/Play")
    for _ in range(240):
        if play("game")["ready"]:
            break
        play("wait 0.25")
    play("tap 375 700")
    play("wait 2")
    check(play("solve")["won"], "the level is won")
    for _ in range(120):
        shown = {o["path"] for o in objects(play)}
        if any(path.endswith(AD_CLOSE) for path in shown) and not text_of(play, "TestAdCard/Countdown"):
            play(f"tap {AD_CLOSE}")
        if any(path.endswith("NewContent/Panel/Body/Next") for path in shown):
            play("tap NewContent/Panel/Body/Next")
        if any(path.endswith("LevelReward/Panel/Body/Buttons") for path in shown):
            return
        play("wait 0.5")
    check(False, "the reward popup follows the win")


def at_home(play, seconds=20):
    """Waits until home has shown for three seconds with nothing over it, closing the rating popup that home may
    ask first."""
    quiet = 0
    for _ in range(int(seconds * 4)):
        if tappable(play, "Rating/Panel/Close"):
            play("tap Rating/Panel/Close")
            play("wait 1")
        over = {o["path"].split("/")[1] for o in objects(play) if o["path"].startswith("UI/") and o["path"].count("/") > 1}
        quiet = quiet + 1 if "MainView" in over and not over - {"MainView", "TutorialLayer"} else 0
        if quiet == 12:
            return
        play("wait 0.25")
    check(False, f"home shows within {seconds} s")


def tap_play_at_home(play):
    """Home's play button, by its place on screen: home's first lesson may lay its shade over it with a hole."""
    rect = next(o["rect"] for o in objects(play) if o["path"].endswith("HOME/PlayButton"))
    play(f"tap {rect[0] + rect[2] / 2} {rect[1] + rect[3] / 2}")


def buy_button(play, popup):
    """The first buy button of the popup, once its packages have come in."""
    for _ in range(20):
        found = [o["path"] for o in objects(play) if f"/{popup}/" in o["path"] and o["path"].endswith("/Buy")]
        if found and tappable(play, found[0]):
            return found[0]
        play("wait 0.25")
    check(False, f"{popup} offers something to buy")


def close_level_play(play):
    """Leaves the next level's start popup, if the road stopped on it, and waits for home."""
    if tappable(play, "LevelPlay/Panel/Close"):
        play("wait 1")
        play("tap LevelPlay/Panel/Close")
    at_home(play)


play = driving.level_session(drive, data, 2, "--now", "2026-03-02T10:00:00", *sys.argv[3:])
play("advance 7")
play("until LevelPlay/Panel/Body/Play 10")

# A rewarded ad closed early grants nothing; one watched to the end multiplies the stars.
win_level(play)
play(f"until {CLAIM_ADS} 10")
stars, before = int(text_of(play, "LevelReward/Panel/Body/Stars/Count")), chest_stars(play)
play(f"tap {CLAIM_ADS}")
play("wait 1.5")
play(f"tap {AD_CLOSE}")
play("wait 1")
check(chest_stars(play) == before and tappable(play, CLAIM_ADS), "an ad closed early grants nothing, the claim stays")
play(f"tap {CLAIM_ADS}")
play("wait 6")
play(f"tap {AD_CLOSE}")
play("until LevelComplete/Panel/Body/Buttons/Continue 30")
gained = chest_stars(play) - before
check(gained in [stars * times for times in range(2, 6)], f"the watched ad multiplies {stars} stars: {gained}")
play("wait 1")
play("tap LevelComplete/Panel/Body/Buttons/Continue")
play("until LevelPlay/Panel/Body/Play 10")
play("wait 1")

# Without a life, home's play button opens the lives shop, and coins fill the lives.
close_level_play(play)
play("currency Life 0")
play("currency Coin 2000")
tap_play_at_home(play)
play("until ShopLife/Panel 5")
play(f"tap {buy_button(play, 'ShopLife')}")
play("wait 1")
check(saved(play, LIFE) == 5 and saved(play, COIN) < 2000,
      f"coins refill the lives: {saved(play, LIFE)} lives, {saved(play, COIN)} coins")

# Levels 9 and 10: from level 10 a won level shows an interstitial.
road = play("advance 2")
cards = [[p["name"] for p in level["popups"]].count("TestAdCard") for level in road["levels"]]
check(cards[-1] == 1, f"the won level 10 shows one interstitial: {cards}")
close_level_play(play)

# Ad removal: no interstitial any more, the rewarded ad still plays.
play("tap NoAds")
play("until NoAds/Panel 5")
play(f"tap {buy_button(play, 'NoAds')}")
play("until Purchase/Panel/Body/Ok 5")
play("tap Purchase/Panel/Body/Ok")
at_home(play)
road = play("advance 1")
check("TestAdCard" not in [p["name"] for p in road["levels"][0]["popups"]], "with ad removal no interstitial shows")
play("until LevelPlay/Panel/Body/Play 10")
play("wait 1")
win_level(play)
play(f"until {CLAIM_ADS} 10")
play(f"tap {CLAIM_ADS}")
play("wait 0.5")
check(text_of(play, AD_CARD) is not None, "the rewarded ad still plays after ad removal")
play("wait 6")
play(f"tap {AD_CLOSE}")
play("until LevelComplete/Panel 10")
play.close()
