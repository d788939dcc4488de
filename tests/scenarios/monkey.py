"""A restless player cannot break the game: from a fresh start through the boot, a minute of random taps (half of
them on things that take taps), drags, long presses, app pauses and resumes on each of two seeds ends with no logged
error, and a player can go on from there and win a level."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
KINDS = ("taps", "drags", "holds", "pauses", "waits")


def minute(seed, name):
    play = driving.level_session(drive, os.path.join(data, name), seed)
    report = play("monkey 60")
    play("wait 2")
    check(play("tree")["objects"], f"the screen still shows something after seed {seed}'s minute")
    check(play("advance 1")["won"] == 1, f"a player goes on and wins a level after seed {seed}'s minute")
    play.close()
    return {kind: report[kind] for kind in KINDS}, report["seconds"]


for seed in (3, 11):
    counts, seconds = minute(seed, f"seed_{seed}")
    check(all(counts[kind] > 0 for kind in KINDS), f"seed {seed} did every kind of action: {counts}")
    check(60 <= seconds < 62, f"seed {seed} played one minute: {seconds} s")
