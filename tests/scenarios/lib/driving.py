"""What the scenario checks share: running the driver over a list of commands and failing with a plain message."""
import json
import subprocess
import sys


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
