"""The progress page by real taps on the gallery's player: points gained climb the rank bar into the next rank
with its label, lines and next reward, points lost drop it again; the list and the scroller of the points steps
open on the player's step, a reached step's coins are claimed from the list, and scrolling away shows the button
that brings the player's step back."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from driving import check  # noqa: E402
from gallery_page import Page, centre  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
page = Page(drive, data, "ProgressPage")
PAGE = page.prefix
session, tree, find, text = page, page.tree, page.find, page.text


def shown_steps(objects, holder):
    """The names of the steps on screen in a list, top to bottom or left to right."""
    names = [e for e in objects if e["path"].startswith(PAGE + holder) and e["path"].endswith("/Name") and e["text"]]
    return [e["text"] for e in names]


def scroller_claims(objects):
    return [e for e in objects if e["path"].startswith(PAGE + "Scroller/Cells/Content/") and e["path"].endswith("/Claim")]


def points_group():
    groups = session("state UserProgress")["state"]["groups"]
    return groups.get("560360126") or next(g for g in groups.values() if g.get("id") == 560360126)


# The quest drawer of the first login covers the tabs for a moment.
session("wait 4")
session("tap TabProgress")
session(f"until {PAGE}Rank/Bar 5")
session("wait 1")
start = tree()
check(text(start, "Rank/Level") == "Rank 0", "a new player is at rank 0")
check(text(start, "Rank/Points") == "0 points", "with no points")
check("0 points" in shown_steps(start, "List/Rows"), "the list opens on the player's first step")
check(find(start, "List/Focus") is None, "the player's step is in view: no way back is offered")
check(find(start, "Scroller/Focus") is None, "nor in the scroller")

# Three gains of 40 points pass 100: rank 1, the bar starting again in the new rank.
for _ in range(3):
    session(f"tap {PAGE}Rank/Gain")
    session("wait 0.3")
session("wait 1.5")
risen = tree()
check(text(risen, "Rank/Level") == "Rank 1", "120 points climb to rank 1")
check(text(risen, "Rank/Points") == "120 points", "the points stay")
lines = [e for e in risen if e["path"].startswith(PAGE + "Rank/Bar/Lines/")]
check(len(lines) == 2, f"rank 1 holds three milestones, so two lines: {len(lines)}")
session("shot gallery_progress.png")

# The 50 points step is reached: its coins are claimed from the list.
claim = [e for e in risen if e["path"].startswith(PAGE + "List/Rows/Content/") and e["path"].endswith("/Claim")]
check(claim, "a reached step offers its coins")
session(f"tap {claim[0]['path']}")
session("wait 0.5")
check(points_group()["claimeds"], "the claim is saved on the player's progress")
offers = len(scroller_claims(risen))
check(len(scroller_claims(tree())) == offers - 1, "the scroller beside it no longer offers the claimed step")

# Dragging the list far down its steps leaves the player's step behind: the way back shows, and brings it back.
rows = find(risen, "List/Rows")
x, y = centre(rows)
session(f"press {x} {y - 150}")
session(f"move {x} {y - 130}")
session(f"move {x} {y + 150}")
session("release")
session("wait 1.5")
away = tree()
check(find(away, "List/Focus") is not None, "scrolled away, the list offers the way back")
session(f"tap {PAGE}List/Focus")
session("wait 1")
back = tree()
check(find(back, "List/Focus") is None, "back on the player's step")
check("100 points" in shown_steps(back, "List/Rows"), "the player's step is in view again")

# The scroller too: a drag to its far end, then its way back.
cells = find(back, "Scroller/Cells")
x, y = centre(cells)
session(f"press {x + 250} {y}")
session(f"move {x + 230} {y}")
session(f"move {x - 300} {y}")
session("release")
session("wait 1.5")
check(find(tree(), "Scroller/Focus") is not None, "the scroller scrolled away offers the way back")
session(f"tap {PAGE}Scroller/Focus")
session("wait 1")
check(find(tree(), "Scroller/Focus") is None, "the scroller is back on the player's step")

# Points lost drop the rank again.
session(f"tap {PAGE}Rank/Lose")
session("wait 1.5")
check(text(tree(), "Rank/Level") == "Rank 0", "losing 120 points drops back to rank 0")
session.close()
