"""With sign-in on in the build profile and silent sign-in off in the settings, a first launch stops at the sign-in
panel. The e-mail dialog refuses a mistyped address, makes an account whose news closes both dialogs, and refuses
that account's sign-in until its address is verified; backing out brings the panel's buttons back, and the guest
button signs in and lets the boot go on into the game with the new account's id."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402
from account_screens import fill, news, shot, shown, texts  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
OVERLAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "content", "sign_in")
METHODS = "BootScreen/SignIn/Methods/Panel/Body/"


shutil.rmtree(data, ignore_errors=True)
play = driving.Session(drive, ["--seed", "1", "--data-dir", data, "--content", OVERLAY, "--profile", "SignIn",
                               *sys.argv[3:]])
play(f"until {driving.CONSENT_ACCEPT} 10")
play(f"tap {driving.CONSENT_ACCEPT}")
play(f"until {METHODS}Guest 10")
play("wait 1")
shot(play, "sign_in_panel.png")

play(f"tap {METHODS}Email")
play("until SignInByEmail/Panel/Body/SignIn")
play("wait 0.5")
check(not shown(play, METHODS + "Guest"), "the panel's buttons step aside for the dialog")
fill(play, "SignInByEmail/Panel/Body/Email", "kim@example")
play("tap SignInByEmail/Panel/Body/SignIn")
play("wait 0.2")
check("Please enter a valid e-mail address." in texts(play), "a mistyped address is refused on the spot")
shot(play, "sign_in_email_error.png")

play("tap SignInByEmail/Panel/Body/Create")
play("until CreateAccount/Panel/Body/Create")
play("wait 0.5")
fill(play, "CreateAccount/Panel/Body/Email", "kim@example.com")
fill(play, "CreateAccount/Panel/Body/Password", "secret1")
fill(play, "CreateAccount/Panel/Body/Repeat", "secret1")
shot(play, "create_account.png")
play("tap CreateAccount/Panel/Body/Create")
play("until Info/Panel/Body/Ok")
play("wait 0.5")
shot(play, "account_created.png")
news(play, "Account created!")
check(not shown(play, "CreateAccount/Panel/Body/Create"), "closing the news closes the new-account dialog too")

fill(play, "SignInByEmail/Panel/Body/Email", ".com")
fill(play, "SignInByEmail/Panel/Body/Password", "secret1")
play("tap SignInByEmail/Panel/Body/SignIn")
news(play, "Please confirm your e-mail address")
play("tap SignInByEmail/Panel/Close")
play(f"until {METHODS}Guest")
play("wait 0.5")

play(f"tap {METHODS}Guest")
play("until InGameView 20")
user = play("state UserData")["state"]
check(str(user).find("local-") >= 0, f"the boot took the new account's id: {user.get('attributes')}")
play.close()
