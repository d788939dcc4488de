"""Against the real game server: stopping it in mid-play shows the connection popup, once; what is spent
meanwhile (the next level's life) waits in the outbox and reaches the server once it is back, and a restart of the game loses nothing, with
the server down too (the boot goes on from the kept sign-in and document). Killing the server loses no write it had
answered."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402
from game_server import GameServer  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
POPUP = "Internet/Panel"
COINS, LIVES = "1001", "1002"
shutil.rmtree(data, ignore_errors=True)
game = os.path.join(data, "game")


def popups(play):
    return sum(1 for item in play("tree")["objects"] if item["path"].endswith(POPUP))


def amount(play, currency):
    return play("state UserCurrency")["state"]["idMaps"][currency]["safeValue"]


def coins(play):
    return amount(play, COINS)


def lives(play):
    return amount(play, LIVES)


def server_amount(server, currency):
    return server.player_document(game)["Currencies"][currency]


with GameServer(drive, os.path.join(data, "server")) as server:
    play = driving.Session(drive, ["--seed", "1", "--data-dir", game, "--server", server.url])
    driving.through_boot(play)
    check(popups(play) == 0, "no connection popup while the server answers")

    play("advance 1")
    play("wait 3")
    server.stop()
    # The popup covers the game within seconds: the next level's life, spent before it shows, must not be lost.
    before = lives(play)
    play("level 2")
    spent = lives(play)
    check(spent == before - 1, f"the next level takes a life: {before} {spent}")
    play("wait 12")
    check(popups(play) == 1, "the connection popup shows once the server has gone")
    play("wait 12")
    check(popups(play) == 1, "and only once while it stays away")
    check(play("online")["pending"] > 0, "the spent life waits in the outbox")

    server.start()
    play("wait 8")
    check(popups(play) == 0, "the popup goes when the server is back")
    check(play("online")["pending"] == 0, "the outbox is sent")
    check(server_amount(server, LIVES) == spent, f"the server has the life spent meanwhile: {spent}")
    won = coins(play)
    check(server_amount(server, COINS) == won, f"and the coins won before: {won}")
    play.close()

    server.kill()
    server.start()
    check(server_amount(server, COINS) == won and server_amount(server, LIVES) == spent,
          "a killed server keeps every write it answered")

    server.stop()
    play = driving.Session(drive, ["--seed", "1", "--data-dir", game, "--server", server.url])
    play("until InGameView 30")
    play("wait 2")
    check(coins(play) == won and lives(play) <= spent, f"a restart with the server down keeps it all: {coins(play)}")
    play.close()

    server.start()
    play = driving.Session(drive, ["--seed", "1", "--data-dir", game, "--server", server.url])
    play("until InGameView 30")
    play("wait 2")
    check(coins(play) == won and lives(play) <= spent, f"and so does one with the server back: {coins(play)}")
    play.close()
