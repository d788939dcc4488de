"""The weekly boards against a real server: a player who has chosen a name wins a level, and the Ranks page shows
the player's row on the world board and on the board of the country the geolocation service named. The check starts the game server itself, points the game at it
through a content overlay, and answers the geolocation itself with a country code."""
import http.server
import json
import os
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402
from ranks_steps import close_home_popups, retype, shown  # noqa: E402

drive, data = sys.argv[1], os.path.abspath(sys.argv[2])
shots = os.environ.get("RANKS_SHOTS")
sizes = os.environ.get("RANKS_SIZES", "540x960").split(",")
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PROFILE = "Profile/Panel/Body"
NAME = "Tile Hero"


class Geo(http.server.BaseHTTPRequestHandler):
    def do_GET(self):  # noqa: N802
        body = json.dumps({"status": "success", "country": "Germany", "countryCode": "DE", "query": "127.0.0.1"})
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.end_headers()
        self.wfile.write(body.encode())

    def log_message(self, *args):
        pass


def start_server(folder):
    os.makedirs(folder)
    port_file = os.path.join(folder, "port")
    server = subprocess.Popen([os.path.join(os.path.dirname(os.path.abspath(drive)), "tilebasket-server"), "--port", "0",
                               "--port-file", port_file, "--data", os.path.join(folder, "server.db"), "--keys",
                               os.path.join(ROOT, "content", "settings", "keys.json")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(400):
        if os.path.exists(port_file) and open(port_file).read().strip():
            return server, int(open(port_file).read().strip())
        time.sleep(0.025)
    server.kill()
    sys.exit("failed: the game server did not start")


def overlay(folder, server_url, geo_url):
    """The shipped profiles pointed at the server, and the geolocation at the check's own answer."""
    profiles = json.load(open(os.path.join(ROOT, "content", "GameAssets", "Profiles.json")))
    for profile in profiles["profiles"]:
        profile["leaderboardUrl"] = server_url
    os.makedirs(os.path.join(folder, "GameAssets"))
    os.makedirs(os.path.join(folder, "settings"))
    json.dump(profiles, open(os.path.join(folder, "GameAssets", "Profiles.json"), "w"))
    json.dump({"url": geo_url}, open(os.path.join(folder, "settings", "geolocation.json"), "w"))


def objects(play):
    return play("tree")["objects"]


def row_names(play, board):
    """The names on the board's rows once some show, within ten seconds."""
    for _ in range(20):
        names = [o["text"] for o in objects(play) if f"/{board}/Board/" in o["path"] and o["path"].endswith("/Name")]
        if names:
            return names
        play("wait 0.5")
    return []


shutil.rmtree(data, ignore_errors=True)
geo = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Geo)
threading.Thread(target=geo.serve_forever, daemon=True).start()
server, port = start_server(os.path.join(data, "server"))
content = os.path.join(data, "content")
overlay(content, f"http://127.0.0.1:{port}", f"http://127.0.0.1:{geo.server_address[1]}/geo")
try:
    player = os.path.join(data, "player")

    def session(size="540x960"):
        return driving.Session(drive, ["--seed", "5", "--data-dir", player, "--size", size, "--content", content])

    play = session()
    driving.through_boot(play)
    play("stat ProgressLevel 12")
    play("stat Level 12")
    play("stat CurGemsLevel 5")
    play.close()

    # The player names themself, then wins a level: the row goes to both boards.
    play = session()
    play("until HOME/PlayButton 30")
    close_home_popups(play)
    play("tap TabBar/Labels/Ranks")
    play(f"until {PROFILE}/Continue 10")
    play("wait 0.5")
    retype(play, f"{PROFILE}/NameBox", NAME)
    play("key Enter")
    play("wait 0.5")
    play(f"tap {PROFILE}/Continue")
    play("until Chest/Panel/Collect 10")
    play("wait 1")
    play("tap Chest/Panel/Collect")
    close_home_popups(play)
    play("advance 1")
    play.close()

    for size in sizes:
        play = session(size)
        play("until HOME/PlayButton 30")
        close_home_popups(play)
        play("tap TabBar/Labels/Ranks")
        play("wait 2")
        check(NAME in row_names(play, "WORLD"), f"the world board shows the player: {row_names(play, 'WORLD')}")
        if shots:
            play(f"shot {os.path.join(shots, f'ranks_world_{size}.png')}")
        play("tap LEADERBOARD/Boards/Tabs/Country")
        play("wait 1")
        check(NAME in row_names(play, "COUNTRY"), f"the country board shows the player: {row_names(play, 'COUNTRY')}")
        if shots:
            play(f"shot {os.path.join(shots, f'ranks_country_{size}.png')}")
        play.close()
finally:
    server.terminate()
    server.wait()
    geo.shutdown()
