"""What the account checks share: reading the screen's texts, typing into a field and closing the news popup."""
import os

from driving import check

shots = os.environ.get("ACCOUNT_SHOTS")


def texts(play):
    return [o["text"] for o in play("tree")["objects"] if o.get("text")]


def shown(play, ending):
    return any(o["path"].endswith(ending) for o in play("tree")["objects"])


def shot(play, name):
    if shots:
        play(f"shot {os.path.join(shots, name)}")


def fill(play, field, text):
    """Taps the field and types the text after what it holds."""
    play(f"tap {field}")
    play(f"type {text}")


def news(play, start):
    """Waits for the news popup, checks how its line starts and closes it with its button."""
    play("until Info/Panel/Body/Ok")
    play("wait 0.5")
    check(any(t.startswith(start) for t in texts(play)), f"the news says \"{start}\": {texts(play)}")
    play("tap Info/Panel/Body/Ok")
    play("wait 1")
