"""On the accounts page, by taps and typing against the gallery player's in-memory accounts: a new account is made
and signed in unverified; signed out, its sign-in is refused until the mailed link is opened; then it signs in, a
reset mail goes out, and the password change first refuses a wrong current password and then takes the new one,
which is what signs in afterwards."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402
from account_screens import fill, news, shot, shown, texts  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
PAGE = "AccountsPage/"


def status(play):
    [line] = [o["text"] for o in play("tree")["objects"] if o["path"].endswith(PAGE + "Card/Status")]
    return line


def sign_in(play, password):
    play(f"tap {PAGE}SignIn")
    play("until SignInByEmail/Panel/Body/SignIn")
    play("wait 0.5")
    fill(play, "SignInByEmail/Panel/Body/Email", "kim@example.com")
    fill(play, "SignInByEmail/Panel/Body/Password", password)
    play("tap SignInByEmail/Panel/Body/SignIn")
    play("wait 1")


shutil.rmtree(data, ignore_errors=True)
play = driving.Session(drive, driving.gallery(data) + sys.argv[3:])
play("wait 5")
play("tap TabAccounts")
play(f"until {PAGE}SignIn")
play("wait 0.5")
shot(play, "gallery_accounts.png")

play(f"tap {PAGE}Create")
play("until CreateAccount/Panel/Body/Create")
play("wait 0.5")
fill(play, "CreateAccount/Panel/Body/Email", "kim@example.com")
fill(play, "CreateAccount/Panel/Body/Password", "secret1")
fill(play, "CreateAccount/Panel/Body/Repeat", "secret")
play("tap CreateAccount/Panel/Body/Create")
play("wait 0.2")
check("The passwords do not match." in texts(play), "a repeat that differs is refused")
fill(play, "CreateAccount/Panel/Body/Repeat", "1")
play("tap CreateAccount/Panel/Body/Create")
news(play, "Account created!")
check(not shown(play, "CreateAccount/Panel/Body/Create"), "the dialog closed with its news")
check(status(play) == "kim@example.com (not verified)", f"the new account is signed in: {status(play)}")
check(any(t == "Last mail: verify to kim@example.com" for t in texts(play)), "the check mail went out")

play(f"tap {PAGE}SignOut")
play("wait 0.3")
check(status(play) == "Nobody is signed in", status(play))
sign_in(play, "secret1")
news(play, "Please confirm your e-mail address")
play("tap SignInByEmail/Panel/Close")
play("wait 1")
play(f"tap {PAGE}Verify")
play("wait 0.3")
check(status(play) == "kim@example.com (verified)", f"the link proves the address: {status(play)}")

sign_in(play, "secret1")
check(not shown(play, "SignInByEmail/Panel/Body/SignIn"), "a successful sign-in closes the dialog")

play(f"tap {PAGE}Forgot")
play("until ForgotPasswordPopup/Panel/Body/Send")
play("wait 0.5")
fill(play, "ForgotPasswordPopup/Panel/Body/Email", "kim@example.com")
shot(play, "forgot_password.png")
play("tap ForgotPasswordPopup/Panel/Body/Send")
news(play, "We sent you a link")
check(any(t == "Last mail: reset to kim@example.com" for t in texts(play)), "the reset mail went out")

play(f"tap {PAGE}Change")
play("until ChangePassword/Panel/Body/Change")
play("wait 0.5")
fill(play, "ChangePassword/Panel/Body/Old", "wrong12")
fill(play, "ChangePassword/Panel/Body/New", "better1")
fill(play, "ChangePassword/Panel/Body/Confirm", "better1")
shot(play, "change_password.png")
play("tap ChangePassword/Panel/Body/Change")
news(play, "The current password is not correct.")
play("tap ChangePassword/Panel/Body/Old")
for _ in range(7):
    play("key Backspace")
play("type secret1")
play("tap ChangePassword/Panel/Body/Change")
news(play, "Your password has been changed.")
check(not shown(play, "ChangePassword/Panel/Body/Change"), "the dialog closed")

play(f"tap {PAGE}SignOut")
sign_in(play, "better1")
check(not shown(play, "SignInByEmail/Panel/Body/SignIn"), "the new password signs in")
check(status(play) == "kim@example.com (verified)", status(play))
play.close()
