"""One gallery page driven in a kept session: its objects found by their path below the page."""
import shutil

import driving
from driving import check


class Page:
    """A fresh gallery player's driver with one page's objects at hand."""

    def __init__(self, drive, data, page):
        shutil.rmtree(data, ignore_errors=True)
        self.session = driving.Session(drive, driving.gallery(data))
        self.prefix = f"UI/Pages/{page}/Sheet/"

    def __call__(self, command):
        return self.session(command)

    def tree(self):
        return self.session("tree")["objects"]

    def find(self, objects, path):
        for entry in objects:
            if entry["path"] == self.prefix + path:
                return entry
        return None

    def text(self, objects, path):
        entry = self.find(objects, path)
        check(entry is not None, f"{path} is on screen")
        return entry["text"]

    def close(self):
        self.session.close()


def centre(entry):
    x, y, w, h = entry["rect"]
    return x + w / 2, y + h / 2
