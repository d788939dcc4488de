"""What the car race's driver checks share: a race session over a fresh player who has won the first level, the
texts a popup shows, the player's coins, and pictures when the check was given a folder (third argument) and a
window size (fourth)."""
import os
import sys

import driving

COIN = "1001"


class RaceSession:
    def __init__(self, seed):
        self.drive, data = sys.argv[1], sys.argv[2]
        self.shots = sys.argv[3] if len(sys.argv) > 3 else None
        self.size = sys.argv[4] if len(sys.argv) > 4 else "540x960"
        suffix = "_" + self.size if self.shots else ""
        self.session = driving.level_session(self.drive, data + suffix, seed, "--now", "2026-03-02T10:00:00",
                                             "--size", self.size)
        self.session("advance 1")

    def __call__(self, command):
        return self.session(command)

    def shot(self, name):
        if self.shots:
            width = self.size.split("x")[0]
            self.session("shot " + os.path.join(self.shots, f"{name}_{width}.png"))

    def texts(self, part):
        return [o["text"] for o in self.session("tree")["objects"] if part in o["path"] and o.get("text")]

    def coins(self):
        return self.session("state UserCurrency")["state"]["idMaps"][COIN]["safeValue"]

    def close(self):
        self.session.close()
