"""The day's weekly shop and its special offer, for a player past the introduction: coming home opens the offer of
the day's first package; taking it closes the offer, which then stays away, and leaves that package out of the shop
tab, also after a restart; the next day brings the next day's set, with the offer again and every package back."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
shots = os.environ.get("OFFER_SHOTS")
OFFER, BUY, OK = "SpecialOffer/Panel", "SpecialOffer/Panel/Body/Package/Buy", "Purchase/Panel/Body/Ok"
MONDAY, TUESDAY = "2026-03-02T10:00:00", "2026-03-03T10:00:00"


def session(now):
    return driving.Session(drive, ["--seed", "1", "--data-dir", data, "--now", now, *sys.argv[3:]])


def shown(play, ending):
    return [o for o in play("tree")["objects"] if o["path"].endswith(ending)]


def saved(play):
    return play("state UserSaveData")["state"]


def shop_cards(play):
    """The titles of the cards the home's shop tab shows, top to bottom."""
    play("tap TabBar/Labels/Shop")
    play("wait 1")
    cards = [o for o in play("tree")["objects"] if "/SHOP/List/Content/" in o["path"] and o["path"].endswith("/Title")]
    return [o["text"] for o in sorted(cards, key=lambda o: -o["rect"][1])]


def shot(play, name):
    if shots:
        play(f"shot {os.path.join(shots, name)}")


# A new player: through the boot into the first level, then past the introduction for the next start.
shutil.rmtree(data, ignore_errors=True)
play = session(MONDAY)
driving.through_boot(play)
check(saved(play)["todayShop"]["name"] == "monday", "Monday's set is chosen at the first start")
play("stat ProgressLevel 12")
play("stat Level 12")
play.close()

# Coming home opens Monday's offer: the booster box. Taking it closes the offer and books the package.
play = session(MONDAY)
play(f"until {BUY} 30")
play("wait 1.5")
check(shown(play, "SpecialOffer/Panel/Body/Package/Title")[0]["text"] == "Booster Box", "the offer is Monday's first")
shot(play, "special_offer.png")
play(f"tap {BUY}")
play(f"until {OK} 10")
play(f"tap {OK}")
play("wait 1.5")
check(not shown(play, OFFER), "taking the package closes the offer")
check(not shown(play, "RightColumn/Offer"), "home's offer button goes with it, not offering the package again")
check(saved(play)["specialIAPLimits"] == ["tilebasket.weekly.boosterbox"], "the taken package is booked")
check(shop_cards(play) == ["Hint Pack", "Coin Chest"], "the shop tab leaves the taken package out")
shot(play, "weekly_shop.png")
play.close()

# A restart the same day: no offer, no offer button, and the taken package stays out of the list.
play = session(MONDAY)
play("until HOME/PlayButton 30")
play("wait 3")
check(not shown(play, OFFER) and not shown(play, "RightColumn/Offer"), "the offer stays away for the day")
check(shop_cards(play) == ["Hint Pack", "Coin Chest"], "the taken package stays hidden after a restart")
play.close()

# The next day: Tuesday's set, its offer, and nothing held back.
play = session(TUESDAY)
play(f"until {BUY} 30")
play("wait 1.5")
check(saved(play)["todayShop"]["name"] == "tuesday", "the next day renews the set")
check(shown(play, "SpecialOffer/Panel/Body/Package/Title")[0]["text"] == "Hint Pack", "the offer is Tuesday's first")
play("tap SpecialOffer/Panel/Close")
play("wait 1.5")
check(shown(play, "RightColumn/Offer"), "the offer button shows while the offer is on sale")
check(shop_cards(play) == ["Hint Pack", "Time Pack", "Booster Box"], "Tuesday's packages, the booster box again")
play.close()
