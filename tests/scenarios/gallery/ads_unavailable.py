"""The ads page with no ad to be had, as the gallery's simulated network never fills: every ad widget shows it.
The three ad buttons are grey and say so, also after a tap, the native frame keeps its backdrop hidden, no banner backdrop shows, and the
layer reports each format as built with no ad loaded."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import driving  # noqa: E402
from driving import check  # noqa: E402

drive, data = sys.argv[1], sys.argv[2]


def run(commands):
    """Runs the gallery over the commands and returns the answers."""
    return driving.run(drive, driving.gallery(data), commands)


shutil.rmtree(data, ignore_errors=True)
BUTTONS = ("UIRewardAdsButton", "UIInterstitialButton", "UIRewardInterstitialButton")
OPEN = ["tap TabAds", "until AdsPage", "wait 1"]


def centre(item):
    x, y, width, height = item["rect"]
    return f"{x + width / 2} {y + height / 2}"


# The grey buttons take no taps by name; a tap at their centres must change nothing.
first = next(answer["objects"] for answer in run(OPEN + ["tree"]) if "objects" in answer)
places = [centre(next(item for item in first if item["path"].endswith("/" + button))) for button in BUTTONS]
answers = run(OPEN + [f"tap {place}" for place in places] + ["wait 1", "tree"])
objects = next(answer["objects"] for answer in answers if "objects" in answer)
for button in BUTTONS:
    [item] = [item for item in objects if item["path"].endswith("/" + button)]
    if item["tappable"]:
        sys.exit(f"failed: {button} takes taps with no ad to show")


def visible(ending):
    return [item for item in objects if item["path"].endswith(ending)]


for button in BUTTONS:
    found = visible("/" + button)
    check(len(found) == 1, f"one {button} is on the page: {found}")
    check(not visible(f"/{button}/Ready"), f"{button} does not offer an ad")
    labels = visible(f"/{button}/NotReady/Label")
    check(labels and labels[0]["text"] == "No ad yet", f"{button} says that no ad is there: {labels}")

check(not visible("/UINativeAds/Background"), "the native frame keeps its backdrop hidden")
check(visible("/NoNativeAd"), "the page says that no native ad is shown")
check(not visible("/UIAdsBannerBackground"), "no banner backdrop without a banner")

status = [item["text"] for item in visible("/Status")]
check(status, "the layer's report is on the page")
for line in ("Rewarded: no ad loaded", "Interstitial: no ad loaded", "Rewarded interstitial: no ad loaded",
             "Native: no ad loaded", "Banner: no ad loaded"):
    check(line in status[0], f"the report says '{line}': {status[0]!r}")
