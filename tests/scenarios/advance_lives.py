"""A player without lives, as `advance` meets one: five levels won from an empty data folder, every life gone, and
then one more level. The play button opens the lives shop; the player does not pay but comes back later, when a life
has grown, leaves the shop, and wins the next level with the life that grew."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
play = driving.level_session(drive, data, 1, "--now", "2026-03-02T10:00:00")
play("advance 5")
play("currency Life 0")
road = play("advance 1")
play.close()

popups = [popup["name"] for popup in road["before"]] + [p["name"] for level in road["levels"] for p in level["popups"]]
check("ShopLife" in popups, f"the play button opens the lives shop without a life: {popups}")
check(road["lifeWaits"] == 1, f"the player waits once for a life: {road['lifeWaits']}")
coins = road["holdings"]["Coin"] + road["holdings"]["pending Coin"]
check(road["change"].get("Coin", 0) + road["change"].get("pending Coin", 0) >= 0,
      f"no coin is spent on lives: {road['change']} ({coins} held)")
check(road["won"] == 1 and road["levels"][0]["level"] == 6, f"level 6 is won with the life that grew: {road['levels']}")
