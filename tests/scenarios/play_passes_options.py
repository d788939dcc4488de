"""./play hands its options to the game unchanged, so that `./play --profile developer` runs the developer profile,
and adds the address of the game server it starts beside the game, with its data in the game's data folder, and
stops afterwards; with --offline it starts none. A copy of the script runs over stand-ins for the install and build
steps, the server and the game, which write down what they were given."""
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
    served = os.path.join(folder, "served.txt")
    server = (STAND_IN + 'if [ "$1" = --help ]; then echo "--keys FILE"; exit 0; fi\n'
              f'for a in "$@"; do echo "$a"; done > {served}\n'
              'while [ $# -gt 0 ]; do [ "$1" = --port-file ] && echo 4321 > "$2"; shift; done\n'
              f'echo $$ > {os.path.join(folder, "server.pid")}\n'
              'exec sleep 30\n')
    stand_ins = {"tools/install_packages.sh": STAND_IN, "tools/build.sh": STAND_IN,
                 "build/release/bin/tilebasket": STAND_IN + f'for a in "$@"; do echo "$a"; done > {given}\n',
                 "build/release/bin/tilebasket-server": server}
    for path, text in stand_ins.items():
        os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
        with open(os.path.join(folder, path), "w", encoding="utf-8") as script:
            script.write(text)
        os.chmod(os.path.join(folder, path), 0o755)
    data = os.path.join(folder, "data")
    arguments = ["--profile", "developer", "--size", "412x960", "--now", "2026-03-02T10:00:00", "--data-dir", data]
    done = subprocess.run([os.path.join(folder, "play"), *arguments], capture_output=True, text=True, check=False,
                          timeout=20)
    check(done.returncode == 0, f"play ran: {done.returncode} {done.stderr}")
    with open(given, encoding="utf-8") as lines:
        check(lines.read().split("\n")[:-1] == arguments + ["--server", "http://127.0.0.1:4321"],
              "the game gets every option as given, and the server's address")
    with open(served, encoding="utf-8") as lines:
        server_arguments = lines.read().split("\n")
    check(os.path.join(data, "server", "server.db") in server_arguments, f"the server keeps its data: {server_arguments}")
    check(os.path.join(folder, "content", "settings", "keys.json") in server_arguments, "with the build's keys")
    check(os.path.exists(os.path.join(data, "server", "remote-config.json")), "and an editable remote configuration")
    with open(os.path.join(folder, "server.pid"), encoding="utf-8") as pid:
        check(not os.path.exists(f"/proc/{pid.read().strip()}"), "the server stops when the game ends")

    os.remove(given)
    os.remove(served)
    offline = arguments + ["--offline"]
    done = subprocess.run([os.path.join(folder, "play"), *offline], capture_output=True, text=True, check=False,
                          timeout=20)
    check(done.returncode == 0, f"play --offline ran: {done.returncode} {done.stderr}")
    with open(given, encoding="utf-8") as lines:
        check(lines.read().split("\n")[:-1] == offline, "offline, the game gets the options as given")
    check(not os.path.exists(served), "and no server starts")
