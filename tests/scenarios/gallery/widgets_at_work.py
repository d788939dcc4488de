"""The widgets page by real taps on the gallery's player: the sound, music and vibration toggles save the
player's switches, the cycling button steps through its values, the language list applies a pick on confirm,
the star moves along its spline, and the links of a label light up under the pointer and open their address
(the driver keeps opened links instead of handing them to the system)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402
from gallery_page import Page  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]
page = Page(drive, data, "WidgetsPage")
PAGE = page.prefix
session, tree, find, text = page, page.tree, page.find, page.text


def profile():
    return session("state UserData")["state"]


session("wait 4")
session("tap TabWidgets")
session(f"until {PAGE}Toggles/Sound 5")
session("wait 0.5")
start = tree()
check(text(start, "Toggles/Sound/Caption") == "Sound on", "sound starts on")
check(text(start, "Toggles/Speed/Label") == "Normal", "the cycling button shows its default")

# The toggles write the player's switches.
session(f"tap {PAGE}Toggles/Sound")
session(f"tap {PAGE}Toggles/Vibration")
session("wait 0.6")
flipped = tree()
check(text(flipped, "Toggles/Sound/Caption") == "Sound off", "a tap switches sound off")
check(text(flipped, "Toggles/Vibration/Caption") == "Vibration off", "and vibration")
state = profile()
check(state["sfxOn"] is False and state["hapticOn"] is False and state["musicOn"] is True,
      f"the player's switches are saved: {state['sfxOn']}, {state['hapticOn']}, {state['musicOn']}")
session(f"tap {PAGE}Toggles/Music")
session("wait 0.6")
check(profile()["musicOn"] is False, "music too")
session(f"tap {PAGE}Toggles/Music")
session(f"tap {PAGE}Toggles/Sound")

# The cycling button: Normal, Fast, Slow, Normal again, telling each value.
seen = []
for _ in range(3):
    session(f"tap {PAGE}Toggles/Speed")
    now = tree()
    seen.append((text(now, "Toggles/Speed/Label"), text(now, "Toggles/SpeedValue")))
check(seen == [("Fast", "Value 3"), ("Slow", "Value 1"), ("Normal", "Value 2")], f"the values cycle: {seen}")

# The language list: English first and ticked; German picked and confirmed becomes the player's language.
entries = [e for e in tree() if e["path"].startswith(PAGE + "Languages/List/Entries/") and e["path"].endswith("/Label")]
names = [e["text"] for e in entries]
check(names and names[0] == "English", f"the player's language heads the list: {names}")
# The entries share one name: the German one is tapped where it shows.
x, y, w, h = next(e for e in entries if e["text"] == "Deutsch")["rect"]
session(f"tap {x + w / 2} {y + h / 2}")
session(f"tap {PAGE}Languages/Confirm")
session("wait 0.5")
check("de" in str(profile()["attrs"]), "the confirmed pick is the player's language")
session("shot gallery_widgets.png")

# The star moves along its path.
before = find(tree(), "Spline/Mover")["rect"]
session("wait 0.4")
after = find(tree(), "Spline/Mover")["rect"]
check(before[:2] != after[:2], f"the star moves: {before} to {after}")

# The links: taps along the label's line open each link once, in order, and a tap between them opens nothing.
label = find(tree(), "Links/Text")
x, y, w, h = label["rect"]
opened_at = []
for i in range(40):
    px = x + (i + 0.5) * w / 40
    count = len(session("links")["links"])
    session(f"tap {px} {y + h / 2}")
    links = session("links")["links"]
    if len(links) > count:
        opened_at.append((px, links[-1]))
opened = []
for _, link in opened_at:
    if not opened or opened[-1] != link:
        opened.append(link)
check(opened == ["https://example.org/rules", "https://example.org/privacy"], f"each link opens its address: {opened}")
check(len(opened_at) < 40, "taps beside the links open nothing")
# The pointer resting on a link tints it.
session(f"move {opened_at[0][0]} {y + h / 2}")
session("wait 0.2")
session("shot gallery_widgets_link.png")
session.close()

# A restart keeps the player's language: the list marks it first, and the game's terms are in it.
again = driving.Session(drive, driving.gallery(data))
again("wait 4")
again("tap TabWidgets")
again(f"until {PAGE}Languages/List/Entries 5")
again("wait 0.5")
labels = [e["text"] for e in again("tree")["objects"]
          if e["path"].startswith(PAGE + "Languages/List/Entries/") and e["path"].endswith("/Label")]
check(labels and labels[0] == "Deutsch", f"the confirmed language heads the list after a restart: {labels}")
again("tap TabOnline")
again("wait 0.5")
heading = next((e["text"] for e in again("tree")["objects"] if e["path"].endswith("OnlinePage/Ladder/Heading")), None)
check(heading == "Online-Belohnungen", f"the game speaks it after a restart: {heading}")
again.close()
