"""The season page of the gallery, by real input: pass tokens granted on the gallery's player fly to the pass
button, whose bar runs up only once they land, and a second gain starts from where the first ended; the pass list
opens on the player's level, a claim on a passed level grants its reward and marks it claimed, and the list shows
only the cells in view, reusing them, while a real drag scrolls it through every later level to the final cell.
Tokens granted again while the bar runs keep it running on, and a page left while it runs shows the pass on return."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
PAGE = "UI/Pages/SeasonPage/"
CELLS = PAGE + "Pass/Cells/Content/"
ROWS = PAGE + "Pass/Rows/Content/"
SIZES = ("540x960", "412x960")


def find(tree, path):
    return [item for item in tree["objects"] if item["path"] == PAGE + path]


def text(tree, path):
    found = find(tree, path)
    check(found, f"{path} is on screen")
    return found[0]["text"]


def centre(item):
    x, y, w, h = item["rect"]
    return x + w / 2, y + h / 2


def cells(tree, content=CELLS):
    """The level numbers of the cells on screen, top to bottom, and whether the final cell shows."""
    levels = [item for item in tree["objects"]
              if item["path"].startswith(content) and item["path"].endswith("/Badge/Level")]
    levels.sort(key=lambda item: -item["rect"][1])
    final = any(item["path"].startswith(content) and item["path"].endswith("/Title") for item in tree["objects"])
    return [int(item["text"]) for item in levels], final


def listed(tree, content=CELLS):
    """The level numbers of the cells on screen in the order the list holds its cell objects."""
    return [int(item["text"]) for item in tree["objects"]
            if item["path"].startswith(content) and item["path"].endswith("/Badge/Level")]


def first_below(tree, middle, content=CELLS):
    """The level whose number is the first below the height `middle`: the level whose cell starts there."""
    below = [item for item in tree["objects"] if item["path"].startswith(content)
             and item["path"].endswith("/Badge/Level") and item["rect"][1] + item["rect"][3] <= middle]
    return max(below, key=lambda item: item["rect"][1])["text"] if below else None


def arena(session):
    state = session("state UserArena")["state"]
    return state["level"], state["exp"], state["claims"]


def coins(session):
    return round(session("state UserCurrency")["state"]["idMaps"]["1001"]["safeValue"])


def open_page(session):
    # The quest drawer of the first login covers the tabs for a moment.
    session("wait 4")
    session("tap TabSeason")
    session(f"until {PAGE}Pass/Cells 5")
    session("wait 1")


shutil.rmtree(data, ignore_errors=True)
shots = os.environ.get("SEASON_SHOTS")

# A first run: the season begins; a gain of 700 points flies in and moves the button only as it lands.
session = driving.Session(drive, driving.gallery(data))
open_page(session)
tree = session("tree")
# Level 1 asks for no points, so the season's start passes it at once.
check(arena(session) == (2, 0, [1]), f"the season begins past level 1: {arena(session)}")
check(text(tree, "PassButton/Face/Level") == "2", "the button shows level 2")
session("tap ManyTokens")
session("wait 0.2")
flying = session("tree")
level, points, _ = arena(session)
check((level, points) == (5, 50), f"700 points pass levels 2 to 4: {(level, points)}")
check(text(flying, "PassButton/Face/Level") == "2", "while the tokens fly the button keeps the level from before")
if shots:
    session(f"shot {shots}/season_flight_540x960.png")
check(any(item["path"].startswith(PAGE + "TokenFlight/") for item in flying["objects"]), "the tokens fly")
session("wait 8")
landed = session("tree")
check(text(landed, "PassButton/Face/Level") == "5",
      f"the button ran up to level 5: {text(landed, 'PassButton/Face/Level')}")
check(text(landed, "PassButton/Bar/Label") == "50 / 350", f"and to its points: {text(landed, 'PassButton/Bar/Label')}")

# A second gain starts from the values the first reached.
session("tap Tokens")
session("wait 0.2")
second = session("tree")
check(text(second, "PassButton/Bar/Label") == "50 / 350",
      f"the second gain starts from the first one's end: {text(second, 'PassButton/Bar/Label')}")
session("wait 4")
after = session("tree")
check(text(after, "PassButton/Bar/Label") == "110 / 350",
      f"the second gain plays as well: {text(after, 'PassButton/Bar/Label')}")
check(text(after, "Progress/Bar/Label") == "110 / 350" and text(after, "Progress/Level/Value") == "5",
      "the progress block follows the pass")
check(text(after, "Progress/Left") == "240 points to go", f"the points still needed: {text(after, 'Progress/Left')}")
session.close()

# A second run of the same player: the list opens on level 5, a real drag scrolls it, a claim pays.
for size in SIZES:
    session = driving.Session(drive, driving.gallery(data) + ["--size", size])
    open_page(session)
    tree = session("tree")
    if shots:
        session(f"shot {shots}/season_open_{size}.png")
    shown, _ = cells(tree)
    view = find(tree, "Pass/Cells")[0]
    vx, vy = centre(view)
    top = view["rect"][1] + view["rect"][3]
    # Level 5's cell starts at the middle of the view.
    check(first_below(tree, vy) == "5", f"{size}: the list opens on level 5 at the middle of its view: {shown}")
    if size == SIZES[0]:
        # A claim on the level passed last, just above the middle; the list opens on level 5 again after it.
        bottom = view["rect"][1]
        buttons = [item for item in tree["objects"] if item["path"].startswith(CELLS)
                   and item["path"].endswith("/Free/Claim/Button")
                   and bottom <= item["rect"][1] and item["rect"][1] + item["rect"][3] <= top]
        check(buttons, f"a passed level offers its free reward: {cells(tree)}")
        before, claims = coins(session), arena(session)[2]
        bx, by = centre(min(buttons, key=lambda item: item["rect"][1]))
        session(f"tap {bx} {by}")
        session("wait 1")
        check(arena(session)[2] == claims[:-1], f"the claim leaves the list: {arena(session)[2]}")
        check(coins(session) == before + 200, f"level 4 grants its 200 coins: {before} to {coins(session)}")
        claimed = session("tree")
        check(any(item["path"].startswith(CELLS) and item["path"].endswith("/Free/Claimed/Label")
                  for item in claimed["objects"]), "the claimed level shows its tick")
        # The panel's own list of the pass, shown in place of the cells, is focused on level 5 as well.
        session("tap ShowRows")
        session("wait 1")
        rows = session("tree")
        check(not cells(rows)[0], "the cells make way for the rows")
        check(first_below(rows, vy, ROWS) == "5", f"the rows open on level 5: {cells(rows, ROWS)}")
        check(any(item["path"].startswith(ROWS) and item["path"].endswith("/Free/Claimed/Label")
                  for item in rows["objects"]), "the rows show the claim as well")
        session("tap ShowCells")
        session("wait 1")
    seen = set(shown)
    most = len(shown)
    final = False
    reused = False
    for _ in range(30):
        # Canvas y grows upwards: a finger moving up brings the later levels, a cell's height at a time.
        session(f"press {vx} {vy - 100}")
        session(f"move {vx} {vy - 80}")
        session(f"move {vx} {vy + 40}")
        session(f"move {vx} {vy + 100}")
        session("release")
        # Once as the list glides on after the finger, once it has stopped.
        for pause in ("wait 0.2", "wait 0.8"):
            session(pause)
            tree = session("tree")
            shown, at_end = cells(tree)
            # A cell object made for an earlier level and moved on to a later one stands before younger ones.
            reused = reused or listed(tree) != sorted(listed(tree))
            seen |= set(shown)
            most = max(most, len(shown))
            final = final or at_end
        if at_end and not shown:
            break
    if shots:
        session(f"shot {shots}/season_scrolled_{size}.png")
    check(final, f"{size}: a drag brings the final cell into view")
    check(seen >= set(range(5, 13)), f"{size}: every level from the current one on came into view: {sorted(seen)}")
    check(most <= 6, f"{size}: only the cells in view show, at most {most} of 13")
    check(reused, f"{size}: the list reuses the cells that scrolled away")

    session.close()

# A third run: tokens granted twice over while the bar runs, and the page left in the middle of a run.
session = driving.Session(drive, driving.gallery(data))
open_page(session)
before = int(text(session("tree"), "PassButton/Face/Level"))
session("tap ManyTokens")
levels = []
for _ in range(20):
    session("wait 0.25")
    levels.append(int(text(session("tree"), "PassButton/Face/Level")))
    if levels[-1] > before:
        break
check(levels[-1] > before, f"the bar passes a level: {levels}")
session("tap Tokens")
for _ in range(40):
    session("wait 0.25")
    levels.append(int(text(session("tree"), "PassButton/Face/Level")))
check(levels == sorted(levels), f"tokens granted while the bar runs never bring back the old level: {levels}")
level, points, _ = arena(session)
landed = session("tree")
check(text(landed, "PassButton/Face/Level") == str(level) and text(landed, "PassButton/Bar/Label").startswith(f"{points} / "),
      f"the bar ran on to the pass: {text(landed, 'PassButton/Bar/Label')} for {level}, {points}")
session("tap ManyTokens")
session("wait 2")
session("tap TabOnline")
session("wait 1")
session("tap TabSeason")
session("wait 1")
level, points, _ = arena(session)
back = session("tree")
check(text(back, "PassButton/Face/Level") == str(level) and text(back, "PassButton/Bar/Label").startswith(f"{points} / "),
      f"a run cut short shows the pass on return: {text(back, 'PassButton/Bar/Label')} for {level}, {points}")
session.close()
