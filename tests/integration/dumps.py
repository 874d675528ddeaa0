# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared pieces of the driver checks: failing loudly and reading the dumps of `dump FILE`."""
import sys


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def widget(dump, name, index=-1):
    for w in dump["widgets"]:
        if w["name"] == name and w["index"] == index:
            return w
    fail(f"no widget {name}({index}) on {dump['displayed']}")


def sounds(dump, outcome="started"):
    """The files PlayAfterCurrent requests had with this outcome, by file name, in order."""
    return [s["path"].split("\\")[-1] for s in dump["sounds"]
            if s["operation"] == "PlayAfterCurrent" and s["outcome"] == outcome]


def run_script(program, content, script, folder, screen="Frm_Main"):
    """Runs a driver script on the simulated clock in `folder`; returns a reader of its dumps."""
    import json
    import os
    import subprocess
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=os.path.join(folder, "runtime"))
    env.pop("QT_LOGGING_RULES", None)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    proc = subprocess.run([program, "--content", content, "--clock", "virtual", "--screen", screen, "--script", script],
                          env=env, cwd=folder, capture_output=True, timeout=120)
    sys.stdout.write(proc.stderr.decode(errors="replace"))
    check(proc.returncode == 0, f"exit code {proc.returncode} (3: a script command failed)")

    def load(name):
        path = os.path.join(folder, name)
        check(os.path.exists(path), f"{name} was not written")
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    return load
