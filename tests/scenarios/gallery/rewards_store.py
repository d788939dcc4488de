"""On the rewards page: the shop sells only what the player can pay, and its one life sells out after a take; the first take of a package whose
group doubles first takes grants twice its coins and the second take once; a package the store has no price for
cannot be pressed, and a tap on it grants nothing."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]


def run(commands):
    """Runs the gallery over the commands and returns every answer."""
    return driving.run(drive, driving.gallery(data), commands)


def coins(answer):
    return answer["state"]["idMaps"]["1001"]["safeValue"]


def shown(tree, ending):
    return [item for item in tree["objects"] if item["path"].endswith(ending)]


def centre(item):
    x, y, width, height = item["rect"]
    return f"{x + width / 2} {y + height / 2}"


shutil.rmtree(data, ignore_errors=True)
OPEN = ["wait 1", "tap TabRewards", "until ShowShop", "tap ShowShop", "until Shop/Offer/Buy", "wait 0.5"]
PACKAGES = ["tap ShowPackages", "until CoinsSmall/Buy", "wait 0.5"]

# 200 coins pay the life (200) and none of the boosters (300).
[start, tree] = [answer for answer in run(OPEN + ["state UserCurrency", "tree"]) if "state" in answer or "objects" in answer]
check(coins(start) == 200, f"a fresh player has 200 coins, not {coins(start)}")
offers = shown(tree, "Shop/Offer/Buy")
check([offer["tappable"] for offer in offers] == [False, False, False, False, True],
      f"only the 200-coin offer can be bought: {[offer['tappable'] for offer in offers]}")

answers = run(OPEN + [f"tap {centre(offers[4])}", "state UserCurrency", "tap AddCoins", "wait 0.5", "tree",
                      f"tap {centre(offers[4])}", "state UserCurrency"] + PACKAGES + [
                      "tap CoinsSmall/Buy", "state UserCurrency",
                      "tap CoinsSmall/Buy", "state UserCurrency", "tree"])
states = [coins(answer) for answer in answers if "state" in answer]
check(states[0] == 0, f"the life costs the 200 coins: {states[0]}")
sold = [answer for answer in answers if "objects" in answer][0]
check(len(shown(sold, "Shop/Offer/SoldOut")) == 1, "the life, the shop's only one, shows sold out")
check(not shown(sold, "Shop/Offer/Buy")[4]["tappable"], "a sold-out offer takes no taps, even from a player who can pay")
check(states[1] == 1000, f"a tap on the sold-out life takes nothing: {states[1]}")
states = states[1:]
check(states[1] - states[0] == 1000, f"the first take of the small pack doubles its 500 coins: {states[1] - states[0]}")
check(states[2] - states[1] == 500, f"the second take grants them once: {states[2] - states[1]}")
tree = [answer for answer in answers if "objects" in answer][-1]
check(not shown(tree, "CoinsSmall/X2"), "the doubling mark is gone after the first take")

[large] = shown(tree, "CoinsLarge/Buy")
check(not large["tappable"], "the pack without a price takes no taps")
after = run(OPEN + PACKAGES + [f"tap {centre(large)}", "state UserCurrency", "state UserStore"])
[currency, store] = [answer["state"] for answer in after if "state" in answer]
check(currency["idMaps"]["1001"]["safeValue"] == states[2], "a tap on the unpriced pack grants nothing")
check(store["totalBuy"] == 2, f"only the two small packs were taken: {store['totalBuy']}")
