"""The weekly boards for a player without a server: the Ranks tab asks a player without a name of their own for one
in the profile popup, whose checks refuse a short name and a name with a special character whether or not the
pencil was used; the first confirmation opens the "firstrename" gift and goes home; the Ranks page then shows the
gems tiers, the points bar and, in place of the boards, the plain note that they cannot be reached, with nothing
failing. The information button opens how it works."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402
from ranks_steps import close_home_popups, retype, shown  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
shots = os.environ.get("RANKS_SHOTS")
size = os.environ.get("RANKS_SIZE", "540x960")
PROFILE = "Profile/Panel/Body"
RULE = "The Name must be between 4 and 20 characters long and contains no special character!"


def session():
    return driving.Session(drive, ["--seed", "3", "--data-dir", data, "--size", size, *sys.argv[3:]])


def objects(play):
    return play("tree")["objects"]


def text(play, ending):
    found = shown(play, ending)
    return found[0]["text"] if found else None


def shot(play, name):
    if shots:
        play(f"shot {os.path.join(shots, name)}")


# A new player past the introduction, at home.
shutil.rmtree(data, ignore_errors=True)
play = session()
driving.through_boot(play)
play("stat ProgressLevel 12")
play("stat Level 12")
play.close()

play = session()
play("until HOME/PlayButton 30")
close_home_popups(play)
play("tap TabBar/Labels/Ranks")
play(f"until {PROFILE}/Continue 10")
play("wait 0.5")
check(shown(play, f"{PROFILE}/Note"), "a player without a name sees the first-name note")
check(len([o for o in objects(play) if "/Avatars/" in o["path"] and o["path"].endswith("/Avatar")]) == 12,
      "the grid holds the twelve avatars")
generated = text(play, f"{PROFILE}/NameBox/Text")
check(generated.startswith("User ") and len(generated) == 13, f"home gave a generated name: {generated}")
shot(play, f"profile_popup_{size}.png")

# Typed straight into the box, without the pencil: the edit is checked once it ends.
retype(play, f"{PROFILE}/NameBox", "abc")
play("key Enter")
play("wait 0.5")
check(text(play, f"{PROFILE}/Notice/Text") == RULE, "a short name gets the rule")
check(text(play, f"{PROFILE}/NameBox/Text") == generated, "and the box returns to the last accepted name")
shot(play, f"profile_rule_{size}.png")

# With the pencil: a special character is refused the same way.
play(f"tap {PROFILE}/Rename")
play("wait 0.5")
play("key End")
play("type #1")
play("key Enter")
play("wait 0.5")
check(text(play, f"{PROFILE}/Notice/Text") == RULE, "a special character gets the rule")

# A good name and another avatar: the first confirmation opens the gift over a screen without other popups.
retype(play, f"{PROFILE}/NameBox", "Tile Hero")
play(f"tap {PROFILE}/Avatars/AvatarElement")
play(f"tap {PROFILE}/Continue")
play("until Chest/Panel/Collect 10")
play("wait 1")
check(not shown(play, "Profile/Panel"), "the profile popup is gone")
shot(play, f"firstrename_chest_{size}.png")
play("tap Chest/Panel/Collect")
play("wait 2")
check(shown(play, "HOME/PlayButton"), "the confirmation goes home")
close_home_popups(play)

# The Ranks page: gems tiers, points bar, and the plain note in place of the boards.
play("tap TabBar/Labels/Ranks")
play("wait 3")
check(not shown(play, "Profile/Panel"), "a named player is not asked again")
check(len([o for o in objects(play) if "/LEADERBOARD/Gems/" in o["path"] and o["path"].endswith("/Name")]) == 4,
      "the page shows the four gems tiers")
check(text(play, "LEADERBOARD/Points/Bar/Label") == "0/100", "the points bar counts to the first chest")
offline = "The boards can't be reached right now. Your points still count!"
check(text(play, "WORLD/Board/Offline/Text") == offline, "without a server the world board says so plainly")
check(not shown(play, "WORLD/Board/Empty") and not shown(play, "WORLD/Mine"), "and shows neither rows nor an own row")
shot(play, f"ranks_offline_{size}.png")
play("tap LEADERBOARD/Boards/Tabs/Country")
play("wait 2")
check(text(play, "COUNTRY/Board/Offline/Text") == offline, "the country board says the same")
play("tap LEADERBOARD/Boards/Tabs/World")
play("wait 1")
play("tap LEADERBOARD/Info")
play("until LeaderboardInfo/Panel/Body/Ok 10")
play("wait 1")
shot(play, f"leaderboard_info_{size}.png")
play("tap LeaderboardInfo/Panel/Body/Ok")
play("wait 1")
check(not shown(play, "LeaderboardInfo/Panel"), "its button closes the information")
play.close()
