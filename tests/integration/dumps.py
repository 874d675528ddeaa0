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


# The upper half of a screen: where every walked screen has its title, pictures or letters.
UPPER_HALF = (0.0, 0.0, 1.0, 0.5)


def check_shot(path, box=UPPER_HALF, least=64, unlike=None):
    """A screenshot that shows the screen: inside `box` (left, top, right, bottom as
    fractions of the picture), where its own art or text must be, there are at least `least`
    different colours, and the box differs from the same box of the shot `unlike` (the
    screen before) when given. A black, blank or one-colour capture fails."""
    import os
    from png_files import png_image
    check(os.path.exists(path), f"{os.path.basename(path)} was not saved")

    def region(shot):
        try:
            width, height, rows = png_image(shot)
        except (ValueError, OSError, TypeError) as e:
            fail(f"{os.path.basename(shot)} cannot be read: {e}")
        left, top, right, bottom = (int(f * n) for f, n in zip(box, (width, height, width, height)))
        return [row[left:right] for row in rows[top:bottom]]

    pixels = region(path)
    colours = {p for row in pixels for p in row}
    check(len(colours) >= least, f"{os.path.basename(path)} is blank where the screen's art belongs "
                                 f"({len(colours)} colours in {box})")
    if unlike:
        check(pixels != region(unlike), f"{os.path.basename(path)} shows the same as {os.path.basename(unlike)} in {box}")


class Shots:
    """A walk's screenshots in the order they were taken: each one is checked (check_shot,
    unlike the one before it), then moved to `keep` when given, or renamed to `as_name`."""

    def __init__(self, keep=None):
        self.keep = keep
        self.previous = None

    def take(self, path, as_name=None):
        import os
        check_shot(path, unlike=self.previous)
        folder = self.keep or os.path.dirname(path)
        os.makedirs(folder, exist_ok=True)
        kept = os.path.join(folder, as_name or os.path.basename(path))
        os.replace(path, kept)
        self.previous = kept
