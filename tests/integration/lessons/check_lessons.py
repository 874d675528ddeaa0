#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the alphabet lesson and its spelling test with driver scripts and checks the dumps.

usage: check_lessons.py PROGRAM FIXTURE_TREE SCRIPT_DIR [SHOT_DIR]

Screenshots go to SHOT_DIR when given (to look at them), else to a scratch folder.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from dumps import Shots, check, run_script, sounds, widget  # noqa: E402

PROGRAM, TREE, SCRIPTS = sys.argv[1:4]
SHOTS = sys.argv[4] if len(sys.argv) > 4 else None


def places(dump):
    shown = sorted((w for w in dump["widgets"] if w["name"] == "label_shfling" and w["visible"]), key=lambda w: w["index"])
    return [w["caption"] for w in shown], [w["tag"] for w in shown]


def main():
    with tempfile.TemporaryDirectory(prefix="lessons-") as tmp:
        load = run_script(PROGRAM, TREE, os.path.join(SCRIPTS, "walk.txt"), tmp)
        run_script(PROGRAM, TREE, os.path.join(SCRIPTS, "held.txt"), tmp)

        check(load("menu.json")["displayed"] == "Frm_Main", "the walk does not start at the menu")

        letter = load("letter.json")
        check(letter["displayed"] == "Frm_Hega", f"letter.json shows {letter['displayed']}")
        check(sounds(letter) == ["001.wav", "2.wav"], f"letter sounds {sounds(letter)}")
        check(widget(letter, "MyLabel", 0)["caption"] == "ب", "the letter is not on show")
        words = [widget(letter, "MyWord", i)["caption"] for i in range(3)]
        check(words == ["باب", "بطة", "بيت"], f"words {words}")
        pictures = [widget(letter, "AniGIF1", i)["picture"].split("/")[-1] for i in range(3)]
        check(pictures == ["2-1.gif", "2-2.gif", "2-3.gif"], f"pictures {pictures}")
        check(widget(letter, "MyLabel", 0)["foreColor"] == [255, 255, 0], "the letter is not yellow")

        word = load("word.json")
        check(sounds(word) == ["2-2.wav"], f"word click sounds {sounds(word)}")

        spelling = load("spelling.json")
        check(spelling["displayed"] == "Frm_TestHega", f"spelling.json shows {spelling['displayed']}")
        check("Frm_Hega" not in [s["name"] for s in spelling["screens"]], "the lesson stayed loaded")
        check(sounds(spelling) == ["390.wav"], f"spelling sounds {sounds(spelling)}")
        captions, tags = places(spelling)
        check(tags == ["ب", "ا", "ب"] and captions == ["ب", "", "ب"], f"places {captions} {tags}")
        check(widget(spelling, "label_shfling", 1)["geometry"] == [9795 - 895, 3315, 795, 750], "second place misplaced")

        right = load("right.json")
        check(places(right)[0] == ["ب", "ا", "ب"], f"after the drop {places(right)}")
        check(widget(right, "true_ansuer")["caption"] == "1", "the right word was not counted")
        check(sounds(right) == ["True.wav"], f"verdict sounds {sounds(right)}")
        check(widget(right, "Timer1")["enabled"], "no pause after the verdict")

        second = load("second.json")
        check(places(second)[1] == ["ب", "ي", "ت"], f"second word {places(second)}")

        wrong = load("wrong.json")
        check(widget(wrong, "false_ansuer")["caption"] == "1" and widget(wrong, "true_ansuer")["caption"] == "1",
              "the wrong word was not counted")
        check(sounds(wrong) == ["False.wav"], f"verdict sounds {sounds(wrong)}")

        back = load("back.json")
        check(back["displayed"] == "Frm_Hega", f"after the last word {back['displayed']}")
        check("Frm_TestHega" not in [s["name"] for s in back["screens"]], "the test stayed loaded")
        check(widget(back, "MyWord", 0)["caption"] == "", "the lesson did not start afresh")

        end = load("end.json")
        check(end["displayed"] == "Frm_Main", f"after ButExit {end['displayed']}")
        check(sounds(end) == ["retuern.wav"], f"leaving sounds {sounds(end)}")

        held = load("held.json")
        check(held["displayed"] == "Frm_Hega" and held["skin"]["held"] == ["ButExit"],
              f"while ButExit waits for the introduction: {held['displayed']} {held['skin'].get('held')}")
        left = load("left.json")
        check(left["displayed"] == "Frm_Main", f"after the introduction ButExit left for {left['displayed']}")

        shots = Shots(SHOTS)
        for shot in ("letter.png", "glow.png", "spelling.png", "drag.png", "right.png", "pulse.png", "held.png"):
            shots.take(os.path.join(tmp, shot))
    print("lesson walk: ok")


main()
