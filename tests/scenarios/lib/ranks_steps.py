"""Steps the weekly-boards checks share."""


def shown(play, ending):
    """The visible objects whose path ends so."""
    return [o for o in play("tree")["objects"] if o["path"].endswith(ending)]


def close_home_popups(play):
    """Home's own popups of the moment: the special offer, and the rating ask when home's page comes back."""
    play("wait 2")
    for close in ("SpecialOffer/Panel/Close", "Rating/Panel/Close"):
        if shown(play, close):
            play(f"tap {close}")
            play("wait 1")


def retype(play, box, name):
    """Clears the name box by its keys and types the name, as a player does."""
    play(f"tap {box}")
    play("key End")
    for _ in range(24):
        play("key Backspace")
    if name:
        play(f"type {name}")
