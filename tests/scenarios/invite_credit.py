"""An invite link credits its inviter, against the real server: player A makes an invite link, two friends start
the game through it, each on a device of their own, and A's next start counts both and offers the first tier
(a tier is offered once the count goes beyond it), which A claims once; the counted entries are gone from the
server. A link that names no plain inviter writes nothing."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402
from game_server import GameServer  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
shutil.rmtree(data, ignore_errors=True)
player_a = os.path.join(data, "a")


def launch(server, folder, *arguments, first=True):
    play = driving.Session(drive, ["--seed", "1", "--data-dir", folder, "--server", server.url, *arguments])
    if first:
        driving.through_boot(play)
    else:
        play("until InGameView 30")
        play("wait 4")
    return play


def invite_list(server, folder):
    user, token = server.signed_in(folder)
    status, reply = server.request("GET", f"/collections/Invite-Rewards/{user}/List", token=token)
    check(status == 200, f"the inviter reads its own list: {status} {reply}")
    return reply["documents"]


with GameServer(drive, os.path.join(data, "server")) as server:
    play = launch(server, player_a)
    state = play("invite link")
    link = state["link"]
    check(link.startswith(server.url + "/l/"), f"A's invite link is one of the server's short links: {link}")
    check(state["count"] == 0 and state["pending"] == 0, f"and nobody has come through it yet: {state}")
    play.close()
    inviter, _ = server.signed_in(player_a)

    friends = []
    for name in ("b", "c"):
        folder = os.path.join(data, name)
        play = launch(server, folder, "--link", link)
        play("wait 3")
        play.close()
        friends.append(server.signed_in(folder)[0])
    entries = invite_list(server, player_a)
    check(sorted(entry["fields"]["InvitedId"] for entry in entries) == sorted(friends),
          f"each friend's start put the friend on A's list: {entries} {friends}")

    # A link whose inviter is not one plain id writes nothing anywhere.
    play = launch(server, os.path.join(data, "d"), "--link", f"https://tilebasket.link/?inviteby={inviter}/List/x")
    play("wait 3")
    play.close()
    check(len(invite_list(server, player_a)) == 2, "a link naming a path adds nothing")

    play = launch(server, player_a, first=False)
    state = play("invite")
    check(state["count"] == 2 and state["pending"] == 1, f"A's next start counts both friends and offers tier 1: {state}")
    check(invite_list(server, player_a) == [], "the counted entries are deleted")
    coins = play("state UserCurrency")["state"]["idMaps"]["1001"]["safeValue"]
    claimed = play("invite claim")
    check(claimed["granted"] and claimed["claimed"] == [1], f"the claim grants the tier: {claimed}")
    after = play("state UserCurrency")["state"]["idMaps"]["1001"]["safeValue"]
    check(after == coins + 50, f"its 50 coins: {coins} -> {after}")
    again = play("invite claim")
    check(not again["granted"], "a tier is claimed once")
    play.close()
