"""The controls page of the gallery, by real input: a page dragged by a fifth of its width turns and less snaps
back, also when the drag starts inside the vertical list on the page; switchers flip, a radio group keeps one on,
the tab bar switches, the fitted ribbon follows its text, the grid centres its last row, and navigation events
open a page and scroll the list to a row."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
PAGE = "ControlsPage/Sheet/"


def run(commands):
    """Runs the driver over the commands; gives the objects of each tree, in order."""
    shutil.rmtree(data, ignore_errors=True)
    return driving.objects(driving.run(drive, driving.gallery(data), commands))


def find(objects, suffix):
    for entry in objects:
        if entry["path"].endswith(suffix):
            return entry
    return None


def centre(entry):
    x, y, w, h = entry["rect"]
    return x + w / 2, y + h / 2


OPEN = ["wait 4", "tap TabControls", "until ControlsPage/Sheet/Pages/Body/Contents/Grid 5", "wait 0.5"]

[first] = run(OPEN + ["tree"])
grid = find(first, PAGE + "Pages/Body/Contents/Grid")
check(grid is not None, "the grid page shows first")
gx, gy = centre(grid)
width = grid["rect"][2]


def swipe(x, y, travel):
    # The first move begins the drag; the pages follow the moves after it.
    return [f"press {x} {y}", f"move {x - 20} {y}", f"move {x - travel} {y}", "release", "wait 1", "tree"]


def shown(objects, page):
    return find(objects, PAGE + "Pages/Body/Contents/" + page) is not None


trees = run(OPEN + swipe(gx + width / 3, gy, 0.17 * width) + swipe(gx + width / 3, gy, 0.22 * width))
check(shown(trees[0], "Grid") and not shown(trees[0], "List"), "less than a fifth of the width snaps back")
check(shown(trees[1], "List") and not shown(trees[1], "Grid"), "a fifth of the width turns the page")

# On the list page: a vertical drag scrolls the list; horizontal drags begun on its rows snap back or turn.
row = find(trees[1], PAGE + "Pages/Body/Contents/List/Rows/Row3")
rx, ry = centre(row)
trees = run(OPEN + swipe(gx + width / 3, gy, 0.22 * width) +
            [f"press {rx} {ry}", f"move {rx} {ry + 20}", f"move {rx} {ry + 150}", "release", "wait 1", "tree"] +
            swipe(rx + width / 4, ry, 0.17 * width) + swipe(rx + width / 4, ry, 0.22 * width))
rows = lambda objects, n: find(objects, PAGE + f"Pages/Body/Contents/List/Rows/Row{n}")
check(shown(trees[1], "List") and rows(trees[1], 1) is None and rows(trees[1], 12) is not None,
      "a vertical fling scrolls the list on to its end")
check(shown(trees[2], "List") and not shown(trees[2], "Fitter"), "a short drag from a row snaps back")
check(shown(trees[3], "Fitter") and not shown(trees[3], "List"), "a fifth of the width from a row turns the page")

# Switchers, the radio group and the tab bar.
trees = run(OPEN + ["tree", "tap ControlsPage/Sheet/Switchers/Sound", "tap ControlsPage/Sheet/Switchers/Level/Hard", "tree",
                    "tap ControlsPage/Sheet/Tabs/Bar/Labels/Shop", "wait 1", "tree"])
text = lambda objects, suffix: find(objects, PAGE + suffix)["text"]
check(text(trees[0], "Switchers/Sound/Caption") == "Sound on", "the sound switcher starts on")
check(text(trees[1], "Switchers/Sound/Caption") == "Sound off", "a click switches it off")
check(text(trees[0], "Switchers/Level/Normal/Label") != "Normal", "the normal level starts chosen")
check(text(trees[1], "Switchers/Level/Hard/Label") != "Hard" and text(trees[1], "Switchers/Level/Normal/Label") == "Normal",
      "choosing hard lets go of normal")
check(find(trees[0], PAGE + "Tabs/Contents/HOME") is not None, "the tab bar opens on its default tab")
check(find(trees[2], PAGE + "Tabs/Contents/SHOP") is not None and find(trees[2], PAGE + "Tabs/Contents/HOME") is None,
      "a tab's click shows its content alone")
cursor = find(trees[2], PAGE + "Tabs/Bar/Cursor")
shop = find(trees[2], PAGE + "Tabs/Bar/Labels/Shop")
check(abs(centre(cursor)[0] - centre(shop)[0]) < 1, "the cursor has glided under the chosen tab")

# The layout helpers: the grid's short last row is centred, the ribbon fits its text.
cells = [find(first, PAGE + f"Pages/Body/Contents/Grid/Cell{i}") for i in range(1, 8)]
check(abs(centre(cells[6])[0] - centre(cells[4])[0]) < 1, "the seventh avatar sits centred under the middle column")
trees = run(OPEN + ["tap ControlsPage/Sheet/Pages/Labels/Fitter", "wait 1", "tree", "tap ControlsPage/Sheet/Pages/Body/Contents/Fitter/Longer",
                    "wait 0.2", "tree"])
short = find(trees[0], PAGE + "Pages/Body/Contents/Fitter/Ribbon")["rect"][2]
ribbon = find(trees[1], PAGE + "Pages/Body/Contents/Fitter/Ribbon")["rect"][2]
title = find(trees[1], PAGE + "Pages/Body/Contents/Fitter/Ribbon/Label")["rect"][2]
# The sheet, 750 units wide as designed, is scaled to fit the page.
scale = find(trees[1], "ControlsPage/Sheet")["rect"][2] / 750
# The ribbon is never narrower than its picture; a longer title widens it to the title and its 70-unit ends.
check(ribbon > short + 50 and abs(ribbon - (title + 140 * scale)) < 1, f"the ribbon fits its text: {short} to {ribbon}")

# Navigation events: one opens the list page, the next scrolls the list to row 11.
trees = run(OPEN + ["tap ControlsPage/Sheet/Navigation/FindRow", "wait 1.5", "tree", "tap ControlsPage/Sheet/Navigation/OpenShop",
                    "wait 1", "tree"])
view = find(trees[0], PAGE + "Pages/Body/Contents/List")
found = find(trees[0], PAGE + "Pages/Body/Contents/List/Rows/Row11")
check(view is not None and found is not None, "the list page opened with row 11 in view")
check(abs((found["rect"][1] + found["rect"][3]) - (view["rect"][1] + view["rect"][3])) < 12 or
      found["rect"][1] >= view["rect"][1] - 1, "row 11 was scrolled into the list's view")
check(find(trees[1], PAGE + "Tabs/Contents/SHOP") is not None, "a navigation event opened the shop tab")
