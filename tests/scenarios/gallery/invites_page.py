"""On the invites page, by taps only: the gallery player has no link until the first tap makes one, and share
reports it copied; one friend joining counts nothing yet (a tier is passed only when the count goes beyond it),
a second makes the count two and offers the one-friend tier, whose claim pays once and shows it claimed."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
shots = os.environ.get("INVITE_SHOTS")
PAGE = "InvitesPage/"


def shown(play, ending):
    """The visible objects whose path ends so."""
    return [o for o in play("tree")["objects"] if o["path"].endswith(ending)]


def text(play, ending):
    found = shown(play, ending)
    check(len(found) == 1, f"{ending} is on screen once")
    return found[0]["text"]


def coins(play):
    return play("state UserCurrency")["state"]["idMaps"]["1001"]["safeValue"]


def shot(play, name):
    if shots:
        play(f"shot {os.path.join(shots, name)}")


def tap(play, name, settle=0.5):
    play(f"tap {PAGE}{name}")
    play(f"wait {settle}")


shutil.rmtree(data, ignore_errors=True)
play = driving.Session(drive, driving.gallery(data) + sys.argv[3:])
play("wait 5")
play("tap TabInvites")
play(f"until {PAGE}Link/Box/Value")
play("wait 0.5")
check(text(play, PAGE + "Link/Box/Value") == "No link yet", "a new player has no invite link")
check(text(play, PAGE + "Link/Count") == "Friends joined: 0", "and no friends counted")
check(shown(play, PAGE + "Reward/None") and not shown(play, PAGE + "Reward/Claim"), "nor a tier waiting")
shot(play, "invites_new.png")

tap(play, "Link/GetLink")
link = text(play, PAGE + "Link/Box/Value")
check(link.startswith("https://") and "inviteby" not in link, f"the first tap makes a short link: {link}")
tap(play, "Link/Share")
check(text(play, PAGE + "Status") == "Link copied: paste it to a friend", "share reports the link copied")
check(text(play, PAGE + "Link/Box/Value") == link, "sharing keeps the same link")

tap(play, "FriendJoins")
tap(play, "Check")
check(text(play, PAGE + "Link/Count") == "Friends joined: 0", "one friend passes no tier, so nothing is counted")
check(shown(play, PAGE + "Reward/None"), "and nothing is offered")

tap(play, "FriendJoins")
tap(play, "Check")
check(text(play, PAGE + "Link/Count") == "Friends joined: 2", "two friends are counted at once")
check(shown(play, PAGE + "Reward/Claim") and shown(play, PAGE + "Reward/Rewards"), "the one-friend tier is offered")
shot(play, "invites_offered.png")

before = coins(play)
tap(play, "Reward/Claim", settle=1.5)
check(coins(play) == before + 50, f"the tier pays its 50 coins: {before} -> {coins(play)}")
check(shown(play, PAGE + "Reward/Claimed") and not shown(play, PAGE + "Reward/Claim"), "and shows it claimed")
state = play("state UserSocialData")["state"]
check(state["InviteRewardIds"] == [1] and state["inviteCount"] == 2, f"the claim is saved once: {state}")

tap(play, "FriendJoins")
tap(play, "Check")
check(text(play, PAGE + "Link/Count") == "Friends joined: 3", "a third friend is counted")
check(shown(play, PAGE + "Reward/Claimed") and not shown(play, PAGE + "Reward/Claim"),
      "the claimed tier is not offered again")
shot(play, "invites_claimed.png")
play.close()
