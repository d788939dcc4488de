"""The real game server for scenario checks: the built tilebasket-server on a free loopback port, with a fresh data
file and a clock the check can set. It can be stopped, killed (SIGKILL) and started again on the same data and
port, so that a game that was given its address finds it again.

    with GameServer(drive, folder) as server:
        session = driving.Session(drive, [..., "--server", server.url])
        server.advance_clock(86400)
        server.kill()
        server.start()
"""
import json
import os
import re
import shutil
import signal
import subprocess
import time
import urllib.error
import urllib.request


# The build's keys, which hold the leaderboard form key the game enciphers with.
KEYS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "settings", "keys.json")


class GameServer:
    def __init__(self, drive, folder, remote_config=None):
        """The server beside the driver `drive`, keeping everything in `folder`, which starts empty. `remote_config`
        is the first content of its editable remote-configuration file (a dict)."""
        self.binary = os.path.join(os.path.dirname(os.path.abspath(drive)), "tilebasket-server")
        self.folder = os.path.abspath(folder)
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        self.data = os.path.join(self.folder, "server.db")
        self.outbox = os.path.join(self.folder, "outbox")
        self.remote_config_file = os.path.join(self.folder, "remote-config.json")
        self.set_remote_config(remote_config or {})
        self.port = 0
        self.process = None
        self.log = None
        self.start()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}"

    def start(self):
        """Starts the server; again on the port it had, once it has run."""
        assert self.process is None, "the server is running"
        port_file = os.path.join(self.folder, "port")
        if os.path.exists(port_file):
            os.remove(port_file)
        self.log = open(os.path.join(self.folder, "server.log"), "a")
        arguments = [self.binary, "--port", str(self.port), "--port-file", port_file, "--data", self.data,
                     "--outbox", self.outbox, "--remote-config", self.remote_config_file, "--test-clock",
                     "--light-password-hashing"]
        if self._takes("--keys"):
            arguments += ["--keys", KEYS]
        self.process = subprocess.Popen(arguments, stdout=self.log, stderr=self.log)
        for _ in range(400):
            if os.path.exists(port_file) and open(port_file).read().strip():
                self.port = int(open(port_file).read().strip())
                return
            if self.process.poll() is not None:
                break
            time.sleep(0.025)
        self.kill()
        raise RuntimeError("the game server did not start:\n" + open(os.path.join(self.folder, "server.log")).read())

    def _takes(self, option):
        if not hasattr(self, "_help"):
            self._help = subprocess.run([self.binary, "--help"], capture_output=True, text=True).stdout
        return option in self._help

    def stop(self):
        """Stops the server as an operator would (SIGTERM) and waits for it."""
        self._end(signal.SIGTERM)

    def kill(self):
        """Kills the server at once (SIGKILL): nothing it has not written survives."""
        self._end(signal.SIGKILL)

    def restart(self):
        self.stop()
        self.start()

    def _end(self, how):
        if self.process is None:
            return
        if self.process.poll() is None:
            self.process.send_signal(how)
        self.process.wait(timeout=10)
        self.process = None
        self.log.close()

    def request(self, method, path, body=None, token=None):
        """One JSON request; gives (status, reply)."""
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.url + path, data=data, method=method)
        request.add_header("Content-Type", "application/json")
        if token:
            request.add_header("Authorization", "Bearer " + token)
        try:
            with urllib.request.urlopen(request, timeout=10) as reply:
                text = reply.read().decode()
                return reply.status, json.loads(text) if text else {}
        except urllib.error.HTTPError as error:
            text = error.read().decode()
            try:
                return error.code, json.loads(text)
            except ValueError:
                return error.code, {"text": text}

    def signed_in(self, data):
        """The user id and token the game with the data folder `data` keeps for its sign-in, or (None, None)."""
        path = os.path.join(data, "online", "session.json")
        if not os.path.exists(path):
            return None, None
        session = json.load(open(path))
        if "user" not in session:
            return None, None
        return session["user"]["userId"], session["token"]

    def player_document(self, data):
        """The cloud document of the player signed in on the game with the data folder `data`, as the server has
        it; None when there is none."""
        user, token = self.signed_in(data)
        if not user:
            return None
        status, reply = self.request("GET", f"/documents/Users/{user}", token=token)
        return reply["fields"] if status == 200 else None

    def clock(self):
        """The server's time in Unix seconds."""
        return self.request("GET", "/test/clock")[1]["now"]

    def set_clock(self, now):
        self.request("POST", "/test/clock", {"now": now})

    def advance_clock(self, seconds):
        self.request("POST", "/test/clock", {"advance": seconds})

    def set_remote_config(self, values):
        """Replaces the editable remote configuration; the server reads it again at every request."""
        with open(self.remote_config_file, "w") as file:
            json.dump(values, file)

    def mails(self):
        """The texts of the mails in the outbox, oldest first."""
        if not os.path.isdir(self.outbox):
            return []
        names = sorted(os.listdir(self.outbox), key=lambda name: os.path.getmtime(os.path.join(self.outbox, name)))
        return [open(os.path.join(self.outbox, name)).read() for name in names]

    def links(self, path):
        """The server's links in the mails whose path starts with `path` ("/auth/verify", say), oldest first."""
        pattern = re.compile(r"https?://[^\s\"'<>]+")
        return [link for mail in self.mails() for link in pattern.findall(mail) if path in link]

    def open_link(self, link):
        """Follows a link of a mail, as the player's browser would; gives its status."""
        with urllib.request.urlopen(link.replace("&amp;", "&"), timeout=10) as reply:
            return reply.status
