"""The level's shops as a player reaches them: an empty booster opens its shop, which sells a pack for coins and,
short of coins, opens the coin shop over itself; a coin package taken there lands in the saved coins and is thanked
for, and the coin shop stays for the level. A lost level's coin continue opens the coin shop when the coins are
short, and goes on once they are there."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
COIN, FREEZE = "1001", "1005"


def saved(play, currency):
    return play("state UserCurrency")["state"]["idMaps"][currency]["safeValue"]


def shown(play, part):
    return [o["path"] for o in play("tree")["objects"] if part in o["path"]]


def take_coin_pack(play):
    """Takes the small coin pack of the open coin shop and closes the thank-you note."""
    before = saved(play, COIN)
    play("tap ShopCoin/Panel/Body/List/Content/CoinsS/Buy")
    play("until Purchase/Panel/Body/Ok 3")
    play("wait 0.5")
    check("Thank you" in [o["text"] for o in play("tree")["objects"]], "the thank-you note shows")
    check(saved(play, COIN) > before, f"the pack's coins are saved: {before} -> {saved(play, COIN)}")
    play("tap Purchase/Panel/Body/Ok")
    play("wait 1")
    check(not shown(play, "Purchase/Panel"), "OK closes the note")
    check(shown(play, "ShopCoin/Panel"), "in a level the coin shop stays open for another pack")


# The booster shop: 150 coins buy three freezes; with fewer the coin shop opens over it.
play = driving.level_session(drive, os.path.join(data, "boosters"), 6)
for command in ("stat ProgressLevel 10", "stat Vip 1", "currency Coin 200", "currency Freeze 0"):
    play(command)
driving.start_level(play, 12)
play("tap BottomFrame/Freeze")
play("until ShopBooster/Panel/Body/Buttons/Buy 3")
play("wait 0.5")
play("tap ShopBooster/Panel/Body/Buttons/Buy")
play("wait 1")
check(saved(play, COIN) == 50 and saved(play, FREEZE) == 3,
      f"the pack costs 150 and brings 3: {saved(play, COIN)} coins, {saved(play, FREEZE)} freezes")
check(not shown(play, "ShopBooster/Panel"), "buying closes the booster shop")
play("currency Freeze 0")
play("tap BottomFrame/Freeze")
play("until ShopBooster/Panel/Body/Buttons/Buy 3")
play("wait 0.5")
play("tap ShopBooster/Panel/Body/Buttons/Buy")
play("until ShopCoin/Panel 3")
play("wait 1")
check(saved(play, COIN) == 50 and saved(play, FREEZE) == 0, "short of coins nothing is taken")
check(shown(play, "ShopBooster/Panel"), "the booster shop waits under the coin shop")
take_coin_pack(play)
play("tap ShopCoin/Panel/Close")
play("wait 1")
play("tap ShopBooster/Panel/Body/Buttons/Buy")
play("wait 1")
check(saved(play, FREEZE) == 3, f"with the new coins the pack is bought: {saved(play, FREEZE)} freezes")
play.close()

# The lost level's coin continue: short, it opens the coin shop; with the coins it goes on.
play = driving.level_session(drive, os.path.join(data, "continue"), 4)
for command in ("stat ProgressLevel 10", "stat Vip 1", "currency Coin 50"):
    play(command)
driving.start_level(play, 4)
play(f"wait {play('game')['seconds'] + 1.5}")
play("until LevelFailed 5")
play("wait 4")
play("tap ContinueCoin")
play("until ShopCoin/Panel 3")
play("wait 1")
check(saved(play, COIN) == 50 and shown(play, "LevelFailed"), "short of coins the failed popup stays with its coins")
take_coin_pack(play)
play("tap ShopCoin/Panel/Close")
play("wait 1")
coins = saved(play, COIN)
play("tap ContinueCoin")
play("wait 1.5")
check(saved(play, COIN) == coins - 100 and play("game")["inGame"], "the coin continue then takes its price and goes on")
play.close()
