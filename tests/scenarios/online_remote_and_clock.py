"""Against the real game server: a remote value edited in the server's file applies from the next launch, and still
with the server down; under server timers moving the device's clock grants no new day, and only the server's
clock passing midnight does."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402
from game_server import GameServer  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
KEY = "win_normal_gold"
shutil.rmtree(data, ignore_errors=True)
game = os.path.join(data, "game")


def launch(server, now, first=False):
    play = driving.Session(drive, ["--seed", "1", "--data-dir", game, "--server", server.url, "--now", now])
    if first:
        driving.through_boot(play)
    else:
        play("until InGameView 30")
        play("wait 2")
    return play


def login_day(play):
    return play("state UserData")["state"]["loginDay"]


with GameServer(drive, os.path.join(data, "server"), remote_config={KEY: "40"}) as server:
    server.set_clock(1772445600)  # 2026-03-02T10:00:00Z
    play = launch(server, "2026-03-02T10:00:00", first=True)
    check(play(f"remote {KEY}")["value"] == "40", "the server's remote value is read")
    check(login_day(play) == 1, "a new player is on day 1")
    play("clock +90000")
    play("wait 3")
    check(login_day(play) == 1, "moving the device's clock a day on grants no day under server timers")
    play.close()

    server.set_remote_config({KEY: "77"})
    play = launch(server, "2026-03-04T10:00:00")
    check(login_day(play) == 1, "nor does a launch on a later device date")
    check(play(f"remote {KEY}")["value"] == "77", "the edited remote value applies at the next launch")
    play.close()

    server.advance_clock(86400)
    play = launch(server, "2026-03-04T10:00:00")
    check(login_day(play) == 2, f"the server's clock passing midnight gives day 2: {login_day(play)}")
    play.close()

    server.stop()
    play = launch(server, "2026-03-04T10:00:00")
    check(play(f"remote {KEY}")["value"] == "77", "and the edited value holds with the server down")
    play.close()
