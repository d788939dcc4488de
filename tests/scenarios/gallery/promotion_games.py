"""On the promotion page, over a real game server: the page starts the promotion, which fetches the server's list of
the maker's other games; two different games show with their pictures, names and stars, Play opens the game's store
page and Privacy its policy, and the pictures are kept as files. With the server gone the list fetched before stays;
a new player with no server sees the page say so, and nothing fails."""
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
shots = os.environ.get("PROMO_SHOTS")
bin_folder = os.path.dirname(os.path.abspath(drive))
top = os.path.dirname(bin_folder)
GAMES = "UI/Pages/PromotionPage/Games/"

shutil.rmtree(data, ignore_errors=True)
os.makedirs(data)


def start_server():
    """A game server on a free port with its data in the scenario's folder; its address."""
    port_file = os.path.join(data, "server.port")
    server = subprocess.Popen([os.path.join(bin_folder, "tilebasket-server"), "--port", "0", "--port-file", port_file,
                               "--data", os.path.join(data, "server.db"), "--outbox", os.path.join(data, "outbox")],
                              stderr=subprocess.DEVNULL)
    for _ in range(200):
        if os.path.exists(port_file) and open(port_file).read().strip():
            return server, "http://127.0.0.1:" + open(port_file).read().strip()
        time.sleep(0.05)
    server.kill()
    sys.exit("failed: the server did not start")


def overlay_for(url):
    """A content folder that points the game at the server (as the driver's --server will)."""
    folder = os.path.join(data, "overlay_" + str(abs(hash(url))))
    with open(os.path.join(top, "content", "GameAssets", "Profiles.json")) as file:
        profiles = json.load(file)
    for profile in profiles["profiles"]:
        profile["leaderboardUrl"] = url
    os.makedirs(os.path.join(folder, "GameAssets"), exist_ok=True)
    with open(os.path.join(folder, "GameAssets", "Profiles.json"), "w") as file:
        json.dump(profiles, file)
    return folder


def shown(play):
    return {o["path"]: o for o in play("tree")["objects"] if o["path"].startswith(GAMES)}


def shot(play, name):
    if shots:
        play(f"shot {os.path.join(shots, name)}")


def open_page(play):
    play("tap TabPromotion")
    play(f"until {GAMES}Heading")


server, url = start_server()
try:
    with open(os.path.join(top, "built", "promotion", "games.json")) as file:
        listed = {game["Name"]: game for game in json.load(file)["games"]}
    player = os.path.join(data, "player")
    play = driving.Session(drive, driving.gallery(player) + ["--content", overlay_for(url)] + sys.argv[3:])
    play("wait 5")
    open_page(play)
    play(f"until {GAMES}Game2/Name 20")
    play("wait 1")
    objects = shown(play)
    names = [objects[GAMES + slot + "/Name"]["text"] for slot in ("Game1", "Game2")]
    check(len(set(names)) == 2 and all(name in listed for name in names), f"two different listed games: {names}")
    check(objects[GAMES + "Status/Text"]["text"] == "", "no status line over the games")
    check(objects[GAMES + "Game1/Android/Store"]["text"] == "Google Play", "the store is named")
    shot(play, "promotion_games.png")

    play(f"tap {GAMES}Game1/Open")
    play(f"tap {GAMES}Game1/Policy")
    first = listed[names[0]]
    links = play("links")["links"]
    check(links == [f"market://details?id={first['Identifier']}", first["PolicyLink"]], f"store and policy: {links}")

    # Every game's picture and icon are precached as files of the player's data folder.
    # The downloads come in real time, which a loaded machine stretches: up to 20 real seconds.
    deadline = time.time() + 20
    while True:
        files = sorted(name for name in os.listdir(player) if name.startswith("igp_"))
        if len(files) == 2 * len(listed) or time.time() > deadline:
            break
        play("wait 0.25")
        time.sleep(0.05)
    expected = sorted(f"igp_{kind}_{game['Id']}" for game in listed.values() for kind in ("img", "ic"))
    check(files == expected, f"the pictures are kept: {files}")

    # The server goes away: showing the page again fetches in vain and keeps the list it had.
    server.terminate()
    server.wait()
    play("tap TabSurfaces")
    play("wait 0.5")
    open_page(play)
    play(f"until {GAMES}Game1/Name 20")
    again = [shown(play)[GAMES + slot + "/Name"]["text"] for slot in ("Game1", "Game2")]
    check(len(set(again)) == 2 and all(name in listed for name in again), f"the kept list still shows: {again}")
    play.close()

    # A new player with no server: the page says so, and nothing fails.
    alone = driving.Session(drive, driving.gallery(os.path.join(data, "alone")) +
                            ["--content", overlay_for(url)] + sys.argv[3:])
    alone("wait 5")
    open_page(alone)
    # The refused fetch is answered in real time, which a loaded machine may stretch past a few virtual seconds.
    for _ in range(60):
        alone("wait 0.25")
        objects = shown(alone)
        status = objects.get(GAMES + "Status/Text", {}).get("text", "")
        if status.startswith("No games to show"):
            break
        time.sleep(0.05)
    check(status.startswith("No games to show"), f"the page says the service did not answer: {status}")
    check(GAMES + "Game1/Name" not in objects and GAMES + "Game2/Name" not in objects, "no game shows")
    shot(alone, "promotion_no_server.png")
    alone.close()
finally:
    if server.poll() is None:
        server.kill()
