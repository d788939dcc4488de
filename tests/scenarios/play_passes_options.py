"""./play hands its options to the game unchanged, so that `./play --profile developer` runs the developer profile:
a copy of the script runs over stand-ins for the install and build steps and for the game, which writes down what it
was given."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from driving import check  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STAND_IN = "#!/bin/sh\n"

with tempfile.TemporaryDirectory() as folder:
    shutil.copy(os.path.join(ROOT, "play"), folder)
    given = os.path.join(folder, "given.txt")
    stand_ins = {"tools/install_packages.sh": STAND_IN, "tools/build.sh": STAND_IN,
                 "build/release/bin/tilebasket": STAND_IN + f'for a in "$@"; do echo "$a"; done > {given}\n'}
    for path, text in stand_ins.items():
        os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
        with open(os.path.join(folder, path), "w", encoding="utf-8") as script:
            script.write(text)
        os.chmod(os.path.join(folder, path), 0o755)
    arguments = ["--profile", "developer", "--size", "412x960", "--now", "2026-03-02T10:00:00"]
    done = subprocess.run([os.path.join(folder, "play"), *arguments], capture_output=True, text=True, check=False)
    check(done.returncode == 0, f"play ran: {done.returncode} {done.stderr}")
    with open(given, encoding="utf-8") as lines:
        check(lines.read().split("\n")[:-1] == arguments, "the game gets every option as given")
