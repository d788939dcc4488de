"""What the scenario checks share: running the driver over a list of commands and failing with a plain message."""
import json
import shutil
import subprocess
import sys
import tempfile


def run(drive, arguments, commands):
    """Runs the driver with the arguments over the commands, one answer a command, each of them ok."""
    done = subprocess.run([drive, *arguments], input="\n".join(commands) + "\n", capture_output=True, text=True,
                          check=False)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    failed = [(command, answer) for command, answer in zip(commands, answers) if not answer["ok"]]
    assert done.returncode == 0 and not failed, (done.returncode, failed, done.stderr[-3000:])
    assert len(answers) == len(commands), (len(answers), len(commands), done.stderr[-3000:])
    return answers


def gallery(data):
    """The arguments that open the gallery over its own data folder."""
    return ["--gallery", "--seed", "1", "--data-dir", data]


def objects(answers):
    """The objects of each tree among the answers, in order."""
    return [answer["objects"] for answer in answers if "objects" in answer]


def check(condition, what):
    if not condition:
        sys.exit("failed: " + what)


class Session:
    """The driver kept running, one command answered at a time, so that a check can choose each step from what the
    screen shows. Every command must succeed, and the driver must end without an error."""

    def __init__(self, drive, arguments):
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([drive, *arguments], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log, text=True, bufsize=1)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        line = self.process.stdout.readline()
        if not line:
            self.fail(f"the driver ended at \"{command}\"")
        answer = json.loads(line)
        if not answer["ok"]:
            self.fail(f"\"{command}\" failed: {answer['error']}")
        return answer

    def fail(self, what):
        self.process.kill()
        self.log.seek(0)
        sys.exit("failed: " + what + "\n" + self.log.read()[-3000:])

    def close(self):
        self.process.stdin.close()
        code = self.process.wait()
        if code != 0:
            self.fail(f"the driver exited with {code}")


CONSENT_ACCEPT = "Consent Form/Popup/Panel/Body/Accept"


def through_boot(session):
    """A new player's first start: the consent form answered, the boot through, and the first level entered, as the
    game does for a player still in the introduction. Waits until the loading cover has gone."""
    session(f"until {CONSENT_ACCEPT} 10")
    session(f"tap {CONSENT_ACCEPT}")
    session("until InGameView 20")
    session("wait 4.5")


def level_session(drive, data, seed, *arguments):
    """A new player's driver over a fresh data folder, through the boot into the game's scene."""
    shutil.rmtree(data, ignore_errors=True)
    session = Session(drive, ["--seed", str(seed), "--data-dir", data, *arguments])
    through_boot(session)
    return session


def start_level(session, number, limit=60):
    """Enters the level, waits for the pile to come down and taps to start, as a player does."""
    session(f"level {number}")
    for _ in range(int(limit * 4)):
        if session("game")["ready"]:
            break
        session("wait 0.25")
    check(session("game")["ready"], f"level {number} offers play within {limit} s")
    session("tap 375 700")
    for _ in range(int(limit * 4)):
        state = session("game")
        if state["started"] and state["inGame"]:
            # The pile turns upright once play starts; the tiles are in reach after it.
            session("wait 1")
            return session("game")
        session("wait 0.25")
    check(False, f"level {number} starts after the start tap")
