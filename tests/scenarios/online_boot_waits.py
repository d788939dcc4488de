"""A first launch with the game server down: the boot says it waits for the server and tries again, and goes on to
the sign-in once the server is back, on the same address. With --offline the same player plays on the device."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402
from game_server import GameServer  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
shutil.rmtree(data, ignore_errors=True)
STATUS = "BootScreen/Status"


def status(session):
    for item in session("tree")["objects"]:
        if item["path"].endswith(STATUS):
            return item.get("text", "")
    return ""


with GameServer(drive, data + "_server") as server:
    server.stop()
    session = driving.Session(drive, ["--seed", "1", "--data-dir", data, "--server", server.url])
    session(f"until {driving.CONSENT_ACCEPT} 10")
    session(f"tap {driving.CONSENT_ACCEPT}")
    session("wait 4")
    check(status(session).startswith("Waiting for the game server"), f"the boot waits for the server: {status(session)!r}")
    session("wait 7")
    check(status(session).startswith("Waiting for the game server"), "and keeps waiting while it is down")
    session("shot " + os.path.join(data, "waiting.png"))

    server.start()
    session("wait 4")
    check(not status(session).startswith("Waiting"), f"the boot goes on once the server is back: {status(session)!r}")
    session.close()

    offline = driving.Session(drive, ["--seed", "1", "--data-dir", data, "--server", server.url, "--offline"])
    offline("until InGameView 20")
    offline.close()
