#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the shapes and arrange lessons and their tests on the sample course and checks the dumps.

usage: check_walk.py PROGRAM SAMPLE_COURSE [SHOT_DIR]

The tests choose their questions at random, but on the simulated clock every run of the same
script makes the same choices: a short probe run reads the question on show, and the walk
then answers it rightly once and wrongly once. Screenshots go to SHOT_DIR when given.
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from dumps import Shots, check, sounds, widget  # noqa: E402

PROGRAM, COURSE = sys.argv[1:3]
SHOTS = sys.argv[3] if len(sys.argv) > 3 else None


def loaded(dump):
    return [s["name"] for s in dump["screens"]]


def ini_words(relative):
    """Section -> Word of a shape names file of the sample course (code page 1256)."""
    out, section = {}, None
    with open(os.path.join(COURSE, "Arabic", relative), encoding="cp1256") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                section = line.strip("[]")
            elif line.lower().startswith("word=") and section:
                out[section] = line[5:]
    return out


class Walk:
    def __init__(self, tmp):
        self.tmp = tmp
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=os.path.join(tmp, "runtime"))
        self.env.pop("QT_LOGGING_RULES", None)
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)

    def run(self, lines):
        script = os.path.join(self.tmp, "walk.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(["wait 100"] + lines + ["quit"]) + "\n")
        proc = subprocess.run([PROGRAM, "--content", COURSE, "--clock", "virtual", "--screen", "Frm_Main",
                               "--script", script], env=self.env, cwd=self.tmp, capture_output=True, timeout=120)
        sys.stdout.write(proc.stderr.decode(errors="replace"))
        check(proc.returncode == 0, f"exit code {proc.returncode} (3: a script command failed)")

    def load(self, name):
        path = os.path.join(self.tmp, name)
        check(os.path.exists(path), f"{name} was not written")
        with open(path, encoding="utf-8") as f:
            return json.load(f)

    def probe(self, lines):
        """The dump of the screen on display after the given lines."""
        self.run(lines + ["dump probe.json"])
        return self.load("probe.json")


def shapes(walk):
    names = ini_words("Data/Shape.Ved")
    test_names = ini_words("Data/Games/TestShape/Shape.Ved")
    to_test = ["press ButAshkal", "wait-quiet", "hover Sh3", "dump hover.json", "shot shape-hover.png",
               "press Sh3", "wait-quiet", "dump spoken.json", "press ButTest", "wait-quiet", "dump test.json",
               "shot shape-test.png"]

    def target(dump):
        asked = widget(dump, "MyWord", 0)["caption"]
        found = [s for s, w in test_names.items() if w == asked]
        check(len(found) == 1, f"the name asked for, {asked!r}, is not one shape's")
        return found[0]

    first = target(walk.probe(to_test))
    right = to_test + [f"press {first}", "wait-quiet", "dump right.json"]
    second = target(walk.probe(right))
    wrong = "Sh1" if second != "Sh1" else "Sh2"
    walk.run(right + [f"press {wrong}", "wait-quiet", "dump wrong.json", "shot shape-wrong.png",
                      "press ButExit", "wait-quiet", "dump back.json", "press ButExit", "wait-quiet",
                      "dump menu.json"])

    hover = walk.load("hover.json")
    check(hover["displayed"] == "Frm_Shape", f"hover.json shows {hover['displayed']}")
    check(widget(hover, "MyWord", 0)["caption"] == names["Sh3"], "pointing at Sh3 does not show its name")
    check(sounds(hover) == ["001.wav"], f"pointing spoke: {sounds(hover)}")
    spoken = walk.load("spoken.json")
    check(sounds(spoken) == ["003.wav"], f"pressing Sh3 played {sounds(spoken)}")

    test = walk.load("test.json")
    check(test["displayed"] == "Frm_TestShape" and "Frm_Shape" not in loaded(test), "the test did not replace the lesson")
    check(sounds(test) == ["391.wav"], f"test opening sounds {sounds(test)}")
    right = walk.load("right.json")
    check([widget(right, c)["caption"] for c in ("true_ansuer", "false_ansuer")] == ["1", "0"], "the right press was not counted")
    check(sounds(right) == ["True.wav"], f"right press sounds {sounds(right)}")
    wrong = walk.load("wrong.json")
    check([widget(wrong, c)["caption"] for c in ("true_ansuer", "false_ansuer")] == ["1", "1"], "the wrong press was not counted")
    check(sounds(wrong) == ["False.wav"], f"wrong press sounds {sounds(wrong)}")
    back = walk.load("back.json")
    check(back["displayed"] == "Frm_Shape" and widget(back, "MyWord", 0)["caption"] == "", "not back in a fresh lesson")
    check(walk.load("menu.json")["displayed"] == "Frm_Main", "the lesson did not lead back to the menu")


def arrange(walk):
    to_test = ["press ButArange", "wait-quiet", "dump arrange.json", "press 4", "wait-quiet", "dump key.json",
               "shot arrange-key.png", "press Prev", "wait-quiet", "dump prev.json", "press Next", "wait-quiet",
               "press Next", "wait-quiet", "dump next.json", "press ButTest", "wait-quiet", "dump quiz.json",
               "shot arrange-test.png"]

    def right_word(dump):
        words = [w for w in dump["widgets"] if w["name"] == "labelword" and w["visible"]]
        found = [w["index"] for w in words if w["tag"] and w["tag"] == w["caption"]]
        check(len(found) == 1, f"no single right word among {[w['caption'] for w in words]}")
        return found[0]

    first = right_word(walk.probe(to_test))
    right = to_test + [f"click labelword({first})", "wait-quiet", "dump answered.json"]
    second = right_word(walk.probe(right))
    walk.run(right + [f"click labelword({(second + 1) % 3})", "wait-quiet", "dump missed.json",
                      "shot arrange-missed.png", "press ButExit", "wait-quiet", "dump lesson.json",
                      "press ButExit", "wait-quiet", "dump end.json"])

    start = walk.load("arrange.json")
    check(start["displayed"] == "Frm_Arrange", f"arrange.json shows {start['displayed']}")
    check(widget(start, "FXImage1")["picture"].endswith("1.bmp"), "picture 1 is not on show")
    check(sounds(start) == ["001.wav"], f"arrange opening sounds {sounds(start)}")
    for name, picture in (("key.json", "4"), ("prev.json", "5"), ("next.json", "3")):
        dump = walk.load(name)
        shown = widget(dump, "FXImage1")["picture"].replace("\\", "/").split("/")[-1]
        check(shown == picture + ".bmp", f"{name}: picture {shown}, not {picture}.bmp")
        check(sounds(dump)[-1:] == [picture + ".wav"], f"{name}: sounds {sounds(dump)}")
    quiz = walk.load("quiz.json")
    check(quiz["displayed"] == "Frm_TestArrange" and "Frm_Arrange" not in loaded(quiz), "the test did not replace the lesson")
    check(sounds(quiz) == ["000.wav"], f"arrange test opening sounds {sounds(quiz)}")
    answered = walk.load("answered.json")
    check([widget(answered, c)["caption"] for c in ("true_ansuer", "false_ansuer")] == ["1", "0"], "the right word was not counted")
    missed = walk.load("missed.json")
    check([widget(missed, c)["caption"] for c in ("true_ansuer", "false_ansuer")] == ["1", "1"], "the wrong word was not counted")
    lesson = walk.load("lesson.json")
    check(lesson["displayed"] == "Frm_Arrange" and widget(lesson, "FXImage1")["picture"].endswith("1.bmp"),
          "not back at picture 1 of the lesson")
    check(walk.load("end.json")["displayed"] == "Frm_Main", "the lesson did not lead back to the menu")


def main():
    with tempfile.TemporaryDirectory(prefix="shapes-") as tmp:
        walk = Walk(tmp)
        shapes(walk)
        arrange(walk)
        shots = Shots(SHOTS)
        for shot in ("shape-hover.png", "shape-test.png", "shape-wrong.png", "arrange-key.png", "arrange-test.png",
                     "arrange-missed.png"):
            shots.take(os.path.join(tmp, shot))
    print("shapes and arrange walk: ok")


main()
