"""A fresh player has login day 1 and five lives, one of which the first level takes as the game enters it straight
after the boot; a restart that day changes nothing; passing midnight, running or minimised, gives exactly one more
day each time. Each run starts through the boot, as the game does; the first answers the consent form."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]


def run(now, commands, first=False):
    """Runs the driver through the boot and over the commands, and returns the answers of the state commands."""
    consent = [f"until {driving.CONSENT_ACCEPT} 10", f"tap {driving.CONSENT_ACCEPT}"] if first else []
    answers = driving.run(drive, ["--seed", "1", "--data-dir", data, "--now", now],
                          consent + ["until InGameView 20"] + commands)
    return [answer["state"] for answer in answers if "state" in answer]


shutil.rmtree(data, ignore_errors=True)
profile, currencies = run("2026-03-02T23:58:00", ["wait 2", "state UserData", "state UserCurrency"], first=True)
check(profile["loginDay"] == 1, f"a fresh player is on day 1, not {profile['loginDay']}")
lives = currencies["idMaps"]["1002"]["safeValue"]
check(lives == 4, f"a fresh player's five lives less the first level's: {lives}")

[again] = run("2026-03-02T23:58:30", ["wait 2", "state UserData"])
check(again["loginDay"] == 1, f"a restart the same day keeps day 1, not {again['loginDay']}")

days = run("2026-03-02T23:59:00", ["wait 2", "wait 62", "state UserData", "wait 62", "state UserData",
                                   "minimise", "clock +86400", "restore", "wait 1", "state UserData",
                                   "minimise", "clock +60", "restore", "wait 1", "state UserData"])
check([day["loginDay"] for day in days] == [2, 2, 3, 3],
      f"midnight running, then minimised, each give one day: {[day['loginDay'] for day in days]}")
