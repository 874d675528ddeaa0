#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the clock and arithmetic screens on the sample course and checks the dumps.

usage: check_walk.py PROGRAM CONTENT SCRIPT_DIR [SHOT_DIR]

Screenshots go to SHOT_DIR when given (to look at them), else to a scratch folder.
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from dumps import check, fail, sounds, widget  # noqa: E402

PROGRAM, CONTENT, SCRIPTS = (os.path.abspath(a) for a in sys.argv[1:4])
SHOTS = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else None
ARABIC_DIGITS = {chr(0x0660 + d): str(d) for d in range(10)}


def started(dump):
    return sounds(dump)


def caption(dump, name, index=-1):
    return widget(dump, name, index)["caption"]


def counters(dump):
    return int(caption(dump, "true_ansuer")), int(caption(dump, "false_ansuer"))


def typed_number(text):
    return int("".join(ARABIC_DIGITS.get(c, c) for c in text))


def judged(before, after, right):
    """The counters moved by one, on the side the answer deserved."""
    t0, f0 = counters(before)
    t1, f1 = counters(after)
    check((t1 - t0, f1 - f0) == ((1, 0) if right else (0, 1)),
          f"{after['displayed']}: counters {t0}/{f0} -> {t1}/{f1}, answer {'right' if right else 'wrong'}")


def main():
    with tempfile.TemporaryDirectory(prefix="arithmetic-") as tmp:
        shots = SHOTS or tmp
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=os.path.join(tmp, "runtime"))
        env.pop("QT_LOGGING_RULES", None)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        with open(os.path.join(SCRIPTS, "walk.txt"), encoding="utf-8") as f:
            script = f.read().replace("shot ", "shot " + shots + os.sep)
        script_path = os.path.join(tmp, "walk.txt")
        with open(script_path, "w", encoding="utf-8") as f:
            f.write(script)
        proc = subprocess.run([PROGRAM, "--content", CONTENT, "--clock", "virtual", "--screen", "Frm_Main",
                               "--script", script_path], env=env, cwd=tmp, capture_output=True, timeout=300)
        sys.stdout.write(proc.stderr.decode(errors="replace"))
        check(proc.returncode == 0, f"exit code {proc.returncode} (3: a script command failed)")

        def load(name):
            path = os.path.join(tmp, name)
            check(os.path.exists(path), f"{name} was not written")
            with open(path, encoding="utf-8") as f:
                return json.load(f)

        check(load("menu.json")["displayed"] == "Frm_Main", "the walk does not start at the menu")

        # The clock at 14:35: circle and two hands; an example clock; a typed hour.
        clock = load("clock.json")
        check(clock["displayed"] == "Frm_Timer", f"clock.json shows {clock['displayed']}")
        check(widget(clock, "Picture1")["strokes"] == 3, "the present time is not drawn with its circle")
        example = load("example.json")
        check((widget(example, "TxtHouer")["text"], widget(example, "txtmin")["text"]) == ("3", "40"), "example 7 is not 3:40")
        check(started(example) == ["007.wav"], f"example sounds {started(example)}")
        check(widget(example, "Picture1")["strokes"] == 2, "the circle stayed after a change")
        typed = load("typed.json")
        check(widget(typed, "TxtHouer")["text"] == "5" and widget(typed, "TxtHouer")["focused"], "the typed hour")
        check(widget(typed, "UpDown2")["value"] == 3, "typing moved the hour spinner")

        # The clock test: the first click is judged by the tag of the label clicked.
        quizzes = [load(f"quiz{i}.json") for i in (1, 2, 3)]
        check(quizzes[0]["displayed"] == "Frm_TestTime", f"quiz1.json shows {quizzes[0]['displayed']}")
        check(widget(quizzes[0], "Picture1")["picture"].endswith("/1.jpg"), "question 1 does not show 1.jpg")
        check(widget(quizzes[1], "Picture1")["picture"].endswith("/2.jpg"), "question 2 does not show 2.jpg")
        outcomes = []
        for (before, after), slot in zip(zip(quizzes, quizzes[1:]), (0, 1)):
            right = widget(before, "labelword", slot)["tag"] == caption(before, "labelword", slot)
            judged(before, after, right)
            outcomes.append(right)
        # The script picks its answers for the run as it is today (a right one, then a wrong
        # one); other narration lengths give other exercises, so only the judging is checked.
        print("clock answers right:", outcomes)
        back = load("clockback.json")
        check(back["displayed"] == "Frm_Timer" and widget(back, "Picture1")["strokes"] == 3, "back at the clock, drawn afresh")

        # Addition: 7 + 3, then the Arabic-Indic style keeps the texts.
        total = load("sum.json")
        check([caption(total, n) for n in ("Num2", "Num1", "Num3")] == ["7", "3", "10"], "7 + 3")
        check(started(total)[-1:] == ["7-3.wav"], f"sum sounds {started(total)}")
        indic = load("indic.json")
        check(indic["skin"]["file"].endswith("HAddtion.skn"), "the Arabic-Indic skin")
        check(all(widget(indic, n).get("rightToLeft") for n in ("Num1", "Num2", "Num3")), "labels read right to left")
        check(caption(indic, "Num3") == "10", "the style changed a number")
        check(load("minus.json")["displayed"] == "Frm_AdditionMin", "Mins opens subtraction")

        # The subtraction test, typed answers judged against the exercise on show.
        mtests = [load(f"mtest{i}.json") for i in (1, 2, 3)]
        check(mtests[0]["displayed"] == "Frm_TestAddtionMin", f"mtest1.json shows {mtests[0]['displayed']}")
        outcomes = []
        for (before, after), text in zip(zip(mtests, mtests[1:]), ("4", "٠")):
            a, b = int(caption(before, "Num1")), int(caption(before, "Num2"))
            check(0 <= b <= a <= 9, f"exercise {a} - {b}")
            outcomes.append(a - b == typed_number(text))
            judged(before, after, outcomes[-1])
            check(widget(after, "Text1")["text"] == "", "the answer box is not empty for the next exercise")
        print("subtraction answers right:", outcomes)
        check(load("minusback.json")["displayed"] == "Frm_AdditionMin", "the test goes back to subtraction")

        # The table: 7 up to row 12, and "Next" at 12 says row 12 again.
        table = load("table.json")
        check([caption(table, n) for n in ("Num2", "Num1", "Num3")] == ["7", "12", "84"], "7 x 12")
        twelve = load("table13.json")
        check(caption(twelve, "Num1") == "12" and started(twelve) == ["712.wav"], "Next at row 12")
        ttests = [load(f"ttest{i}.json") for i in (1, 2)]
        a, b = int(caption(ttests[0], "Num1")), int(caption(ttests[0], "Num2"))
        check(1 <= a <= 12 and 1 <= b <= 12, f"exercise {a} x {b}")
        judged(ttests[0], ttests[1], a * b == 35)
        print("table answer right:", a * b == 35)
        check(load("tableback.json")["displayed"] == "Frm_Tabel", "the test goes back to the table")
        check(load("end.json")["displayed"] == "Frm_Main", "the walk ends at the menu")
    print("ok")


if __name__ == "__main__":
    main()
