"""Progress made offline is kept when the player first goes online: the new account's document on the real server
is made from the device's own level and coins, and the game plays on from them."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402
from game_server import GameServer  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
COINS, LEVEL = "1001", "1945832593"
shutil.rmtree(data, ignore_errors=True)
game = os.path.join(data, "game")


def progress(play):
    coins = play("state UserCurrency")["state"]["idMaps"][COINS]["safeValue"]
    level = play("state UserData")["state"]["safeStats"][LEVEL]["value"]
    return coins, level


play = driving.Session(drive, ["--seed", "1", "--data-dir", game])
driving.through_boot(play)
play("advance 2")
play("wait 3")
offline = progress(play)
check(offline[1] == 3, f"two levels won offline: {offline}")
play.close()

with GameServer(drive, os.path.join(data, "server")) as server:
    play = driving.Session(drive, ["--seed", "1", "--data-dir", game, "--server", server.url])
    play("until InGameView 30")
    play("wait 3")
    check(progress(play) == offline, f"going online keeps the device's progress: {progress(play)} {offline}")
    document = server.player_document(game)
    check(document is not None, "the first online launch makes the player's document")
    check(document["Currencies"][COINS] == offline[0], f"from the device's coins: {document['Currencies']}")
    play.close()

    # Without the device's kept copy, the next launch reads the server's, which holds the same progress.
    os.remove(os.path.join(game, "online", "documents.json"))
    play = driving.Session(drive, ["--seed", "1", "--data-dir", game, "--server", server.url])
    play("until InGameView 30")
    play("wait 3")
    check(progress(play) == offline, f"and the next launch reads it back: {progress(play)}")
    play.close()
