"""Against the real game server: a first launch signs in by itself and creates the player's document, and a spend
reaches the server within a tick. An e-mail account is refused until its address is verified by the link of the
mail in the server's outbox; then a second data folder signs in with it and has the same level and coins."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from account_screens import fill, news  # noqa: E402
from driving import check  # noqa: E402
from game_server import GameServer  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
QUIET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "content", "sign_in")
METHODS = "BootScreen/SignIn/Methods/Panel/Body/"
EMAIL, PASSWORD = "kim@example.com", "secret12"
LIVES, COINS, LEVEL = "1002", "1001", "1945832593"
TICK = 0.5


def folder(name):
    path = os.path.join(data, name)
    shutil.rmtree(path, ignore_errors=True)
    return path


def amount(document, currency):
    return document["Currencies"][currency]


def local_amount(play, currency):
    return play("state UserCurrency")["state"]["idMaps"][currency]["safeValue"]


def quiet_launch(folder_name, seed):
    """A launch whose sign-in panel waits for its buttons, at the e-mail dialog with the address typed."""
    path = folder(folder_name)
    play = driving.Session(drive, ["--seed", seed, "--data-dir", path, "--content", QUIET, "--server", server.url])
    play(f"until {driving.CONSENT_ACCEPT} 10")
    play(f"tap {driving.CONSENT_ACCEPT}")
    play(f"until {METHODS}Email 20")
    play(f"tap {METHODS}Email")
    play("until SignInByEmail/Panel/Body/SignIn")
    play("wait 0.5")
    fill(play, "SignInByEmail/Panel/Body/Email", EMAIL)
    return path, play


with GameServer(drive, folder("server")) as server:
    # A first launch: the guest sign-in, the document made, and the first level's life reaching it within a tick.
    guest = folder("guest")
    play = driving.Session(drive, ["--seed", "1", "--data-dir", guest, "--server", server.url])
    driving.through_boot(play)
    document = server.player_document(guest)
    check(document is not None, "a first launch creates the player's document on the server")
    lives = local_amount(play, LIVES)
    play(f"wait {TICK}")
    check(amount(server.player_document(guest), LIVES) == lives, f"the level's life reached the server: {lives}")
    play.close()

    # An e-mail account, refused until verified.
    first, play = quiet_launch("first", "1")
    play("tap SignInByEmail/Panel/Body/Create")
    play("until CreateAccount/Panel/Body/Create")
    play("wait 0.5")
    fill(play, "CreateAccount/Panel/Body/Email", EMAIL)
    fill(play, "CreateAccount/Panel/Body/Password", PASSWORD)
    fill(play, "CreateAccount/Panel/Body/Repeat", PASSWORD)
    play("tap CreateAccount/Panel/Body/Create")
    news(play, "Account created!")
    fill(play, "SignInByEmail/Panel/Body/Password", PASSWORD)
    play("tap SignInByEmail/Panel/Body/SignIn")
    news(play, "Please confirm your e-mail address")
    verify = server.links("/auth/verify")[-1]
    check(server.open_link(verify) == 200, "the mail's link verifies the address")
    play("tap SignInByEmail/Panel/Body/SignIn")
    play("until InGameView 20")
    play("wait 4.5")
    play("advance 1")
    play("wait 3")
    coins = local_amount(play, COINS)
    level = play("state UserData")["state"]["safeStats"][LEVEL]["value"]
    check(level == 2, f"the first level is won: the player is on level {level}")
    play(f"wait {TICK}")
    check(amount(server.player_document(first), COINS) == coins, f"the won coins reached the server: {coins}")
    play.close()

    # A second device signs in with the same account and plays on from the same level and coins.
    _, play = quiet_launch("second", "2")
    fill(play, "SignInByEmail/Panel/Body/Password", PASSWORD)
    play("tap SignInByEmail/Panel/Body/SignIn")
    play("until InGameView 20")
    play("wait 4")
    check(local_amount(play, COINS) == coins, f"the second device has the coins: {local_amount(play, COINS)}")
    again = play("state UserData")["state"]["safeStats"][LEVEL]["value"]
    check(again == level, f"and the level: {again}")
    play.close()
