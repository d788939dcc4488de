"""The boards page of the gallery, by real input, against a real leaderboard server: made-up rivals written on the
gallery's own board fill the rows around the player and the rows of a score range (paged without duplicates); a
climb past some of them plays the rank-up animation, whose own row starts at the old rank and ends at the new one;
and with no server the page shows its empty notes and nothing fails."""
import json
import os
import shutil
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
PAGE = "UI/Pages/BoardsPage/"
CENTRE = PAGE + "Centre/Board/Rows/Content/"
RANGE = PAGE + "Range/Board/Rows/Content/"
CLIMB = PAGE + "RankUp/Board/Climb/List/"
shots = os.environ.get("BOARDS_SHOTS")
bin_dir = os.path.dirname(os.path.abspath(drive))
root = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))


def start_server(folder):
    port_file = os.path.join(folder, "port")
    server = subprocess.Popen([os.path.join(bin_dir, "tilebasket-server"), "--port", "0", "--port-file", port_file,
                               "--data", os.path.join(folder, "server.db"), "--outbox", os.path.join(folder, "outbox"),
                               "--keys", os.path.join(root, "content", "settings", "keys.json")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(200):
        if os.path.exists(port_file) and open(port_file).read().strip():
            return server, int(open(port_file).read().strip())
        time.sleep(0.05)
    server.kill()
    sys.exit("failed: the server did not start")


def board_at(folder, port):
    """A content layer whose build profiles read the leaderboards at that port."""
    profiles = json.load(open(os.path.join(root, "content", "GameAssets", "Profiles.json")))
    for profile in profiles["profiles"]:
        profile["leaderboardUrl"] = f"http://127.0.0.1:{port}"
    layer = os.path.join(folder, "layer")
    os.makedirs(os.path.join(layer, "GameAssets"), exist_ok=True)
    json.dump(profiles, open(os.path.join(layer, "GameAssets", "Profiles.json"), "w"))
    return layer


def rows(tree, content):
    """The rows on screen, top to bottom, as (rank, name, score): a row's labels share its middle."""
    parts = {"Rank/Label": [], "Name": [], "Score/Value": []}
    for item in tree["objects"]:
        if item["path"].startswith(content):
            for part, found in parts.items():
                if item["path"].endswith("/" + part) or item["path"] == content + part:
                    found.append((item["rect"][1] + item["rect"][3] / 2, item["text"]))
    shown = []
    for middle, rank in parts["Rank/Label"]:
        def near(found):
            close = [text for y, text in found if abs(y - middle) < 20]
            return close[0] if close else ""
        name, score = near(parts["Name"]), near(parts["Score/Value"])
        # A row at the edge of the view shows only some of its labels.
        if name and score:
            shown.append((middle, int(rank), name, int(score)))
    shown.sort(key=lambda row: -row[0])
    return [row[1:] for row in shown]


def visible(tree, path):
    return any(item["path"] == PAGE + path for item in tree["objects"])


def until_rows(session, content, what, at_least=1):
    """Frames run on a virtual clock while the server answers in real time: waits up to 20 real seconds."""
    deadline = time.time() + 20
    while time.time() < deadline:
        session("wait 0.1")
        tree = session("tree")
        if len(rows(tree, content)) >= at_least:
            return tree
        time.sleep(0.05)
    session.fail(f"no rows came: {what}")


def open_page(session):
    session("wait 4")
    session("tap TabBoards")
    session(f"until {PAGE}ShowCentre 5")
    session("wait 0.5")


shutil.rmtree(data, ignore_errors=True)
os.makedirs(data)

# No server at all: every pane says it has nothing, and nothing fails.
probe = socket.socket()
probe.bind(("127.0.0.1", 0))
dead_port = probe.getsockname()[1]
probe.close()
session = driving.Session(drive, driving.gallery(os.path.join(data, "offline")) +
                          ["--content", board_at(os.path.join(data, "offline_layer"), dead_port)])
open_page(session)
session("until BoardsPage/Centre/Board/Empty 10")
session("tap ShowRange")
session("until BoardsPage/Range/Board/Empty 10")
session("tap ShowRankUp")
session("until BoardsPage/RankUp/Board/None 10")
session("tap ClimbButton")
# The refused writes and loads are answered in real time: up to 20 real seconds.
deadline = time.time() + 20
session("wait 2")
while not visible(session("tree"), "RankUp/Board/None") and time.time() < deadline:
    session("wait 0.25")
    time.sleep(0.05)
check(visible(session("tree"), "RankUp/Board/None"), "with no server no climb shows")
if shots:
    session(f"shot {shots}/boards_offline_540x960.png")
session.close()

server, port = start_server(data)
try:
    layer = board_at(data, port)
    # The same player twice, so that the second run climbs on from where the first one ended.
    for size in ("540x960", "412x960"):
        session = driving.Session(drive, driving.gallery(os.path.join(data, "player")) +
                                  ["--content", layer, "--size", size])
        open_page(session)
        if size == "540x960":
            session("until BoardsPage/Centre/Board/Empty 10")
            session("tap Rivals")
        tree = until_rows(session, CENTRE, "the rows around the player", 5)
        centre = rows(tree, CENTRE)
        check(len(centre) == 5, f"{size}: five rows around the player: {centre}")
        ranks = [rank for rank, _, _ in centre]
        check(ranks == list(range(ranks[0], ranks[0] + 5)), f"{size}: in rank order: {centre}")
        check(all(a[2] >= b[2] for a, b in zip(centre, centre[1:])), f"{size}: best score first: {centre}")
        check(all(name for _, name, _ in centre), f"{size}: every row has its name: {centre}")
        if shots:
            session(f"shot {shots}/boards_centre_{size}.png")

        session("tap ShowRange")
        tree = until_rows(session, RANGE, "the range rows")
        seen = {}
        view = next(item for item in tree["objects"] if item["path"] == PAGE + "Range/Board/Rows")
        vx = view["rect"][0] + view["rect"][2] / 2
        vy = view["rect"][1] + view["rect"][3] / 2
        if shots:
            session(f"shot {shots}/boards_range_{size}.png")
        for _ in range(12):
            for rank, name, score in rows(session("tree"), RANGE):
                check(seen.get(rank, (name, score)) == (name, score), f"{size}: one row a rank: {rank} {seen.get(rank)} {(name, score)}")
                seen[rank] = (name, score)
            session(f"press {vx} {vy - 150}")
            session(f"move {vx} {vy}")
            session(f"move {vx} {vy + 150}")
            session("release")
            session("wait 0.6")
        scores = [score for _, (_, score) in sorted(seen.items())]
        check(scores and all(2000 <= score <= 4000 for score in scores), f"{size}: only scores in range: {scores}")
        check(len(scores) == 21, f"{size}: every rival from 4000 to 2000 came into view once: {sorted(seen)}")

        session("tap ShowRankUp")
        session("wait 1")
        session("tap ClimbButton")
        tree = until_rows(session, CLIMB + "MyRow/", "the player's own row over the climb")
        before = rows(tree, CLIMB + "MyRow/")
        session("wait 0.5")
        if shots:
            session(f"shot {shots}/boards_climb_start_{size}.png")
        session("wait 3.5")
        after_tree = session("tree")
        after = rows(after_tree, CLIMB + "MyRow/")
        check(before and after and after[0][0] < before[0][0],
              f"{size}: the own row climbs from its old rank to the new one: {before} to {after}")
        check(not visible(after_tree, "RankUp/Board/None"), f"{size}: a climb shows no note")
        if shots:
            session(f"shot {shots}/boards_climb_end_{size}.png")
        session.close()
finally:
    server.terminate()
    server.wait()
