#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks every topic lesson from the main menu on the sample course and checks the dumps.

usage: check_topics.py PROGRAM CONTENT SCRIPT_DIR [SHOT_DIR]

Screenshots go to SHOT_DIR when given (to look at them), else to a scratch folder.
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from dumps import Shots, check, sounds, widget  # noqa: E402

PROGRAM, CONTENT, SCRIPTS = (os.path.abspath(a) for a in sys.argv[1:4])
SHOTS = sys.argv[4] if len(sys.argv) > 4 else None

# Lessons with a test, and the test "ButTest" opens.
TESTS = {"Frm_Eletgahat": "Frm_TestEletgahat", "Frm_Famly": "Frm_TestElosra",
         "Frm_Seasons": "Frm_Testseasons", "Frm_elsla": "Frm_Test3Elsla"}


def missing(dump):
    return [s["path"] for s in dump["sounds"] if s["path"] and s["resolved"] == "missing"]


def picture(dump, name):
    return widget(dump, name)["picture"].split("/")[-1]


def run(tmp, script, screen):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=os.path.join(tmp, "runtime"))
    env.pop("QT_LOGGING_RULES", None)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    proc = subprocess.run([PROGRAM, "--content", CONTENT, "--clock", "virtual", "--screen", screen,
                           "--script", os.path.join(SCRIPTS, script)],
                          env=env, cwd=tmp, capture_output=True, timeout=120)
    sys.stdout.write(proc.stderr.decode(errors="replace"))
    check(proc.returncode == 0, f"{script} on {screen}: exit code {proc.returncode} (3: a script command failed)")


def main():
    with tempfile.TemporaryDirectory(prefix="topics-") as tmp:
        def load(name):
            path = os.path.join(tmp, name)
            check(os.path.exists(path), f"{name} was not written")
            with open(path, encoding="utf-8") as f:
                return json.load(f)

        shots = Shots(SHOTS)

        def keep(shot, as_name=None):
            shots.take(os.path.join(tmp, shot), as_name)

        run(tmp, "walk.txt", "Frm_Main")
        check(load("menu.json")["displayed"] == "Frm_Main", "the walk does not start at the menu")

        for lesson, screen in (("month", "Frm_Month"), ("directions", "Frm_Eletgahat"), ("family", "Frm_Famly"),
                               ("seasons", "Frm_Seasons"), ("prayer", "Frm_elsla"), ("computer", "Frm_Computer"),
                               ("dictionary", "Frm_dic")):
            shown = load(f"{lesson}.json")
            check(shown["displayed"] == screen, f"{lesson}.json shows {shown['displayed']}")
            check(not missing(shown), f"{lesson}: sounds missing from the sample course {missing(shown)}")
            if lesson != "dictionary":
                recording = load(f"{lesson}-recording.json")
                played = [s for s in recording["sounds"] if s["operation"] == "PlaySound"]
                check(len(played) == 1 and played[0]["resolved"] != "missing",
                      f"{lesson}: the recording was not played back ({recording['sounds']})")
            back = load(f"{lesson}-back.json")
            check(back["displayed"] == "Frm_Main", f"{lesson}: ButExit went to {back['displayed']}")
            check(screen not in [s["name"] for s in back["screens"]], f"{lesson} stayed loaded")
            check(sounds(back)[-1:] == ["retuern.wav"], f"{lesson}: leaving sounds {sounds(back)}")
            keep(f"{lesson}.png")

        month = load("month.json")
        check(sounds(month) == ["001.wav", "0.wav", "003.wav", "-8.wav"], f"month sounds {sounds(month)}")
        check(widget(month, "MyLabel", 0)["caption"] == "محرم", "the Hijri names are not on show")
        check(widget(month, "MyLabel", 3)["highlightColor"] == [255, 255, 0], "the month under the pointer is not lit")

        directions = load("directions.json")
        check(sounds(directions) == ["001.wav", "003.wav"], f"directions sounds {sounds(directions)}")
        check(widget(directions, "MyLabel", 0)["caption"] == "يمين", "Right does not show its word")
        check(widget(directions, "AniGIF1")["animating"], "the directions picture stands still")

        family = load("family.json")
        check(sounds(family) == ["001.wav", "003.wav"], f"family sounds {sounds(family)}")
        check(widget(family, "MyLabel", 0)["caption"] == "أخت", "ch4 does not show its word")

        seasons = load("seasons.json")
        check(sounds(seasons) == ["001.wav", "004.wav"], f"seasons sounds {sounds(seasons)}")
        check(widget(seasons, "MyLabel")["caption"] == "الخريف", "ch3 does not show autumn")

        prayer = load("prayer.json")
        check(sounds(prayer) == ["W1.wav"], f"prayer opens with {sounds(prayer)}")
        check(picture(prayer, "FXImage1") == "wodo1.bmp", "the first step's picture is not on show")
        nxt = load("prayer-next.json")
        check(sounds(nxt) == ["W2.wav", "W3.wav"], f"prayer paging sounds {sounds(nxt)}")
        check(picture(nxt, "FXImage1") == "wodo3.bmp", "step 3's picture is not on show")
        sala = load("prayer-sala.json")
        check(sounds(sala) == ["S1.wav"], f"a click on Sala speaks {sounds(sala)}")
        check(picture(sala, "FXImage1") == "sala1.bmp", "a click on Sala does not show the prayer")

        computer = load("computer.json")
        check(sounds(computer) == ["screen.wav", "keyboard.wav"], f"computer sounds {sounds(computer)}")
        check(widget(computer, "Txt1")["caption"] == "لوحة المفاتيح", "the second part is not on show")

        dictionary = load("dictionary.json")
        check(sounds(dictionary) == ["001.wav", "green.wav"], f"dictionary sounds {sounds(dictionary)}")
        check(widget(dictionary, "labelword")["caption"] == "أخضر", "C5's third word is not on show")
        check(picture(dictionary, "Picture1") == "green.gif", "C5's third picture is not on show")

        for lesson, test in TESTS.items():
            run(tmp, "test.txt", lesson)
            dump = load("test.json")
            # The tests come with the games; until one is part of the program the lesson stays.
            check(dump["displayed"] in (test, lesson), f"ButTest on {lesson} shows {dump['displayed']}")
            if dump["displayed"] == test:
                check(lesson not in [s["name"] for s in dump["screens"]], f"{lesson} stayed loaded under its test")
            keep("test.png", f"test-{lesson}.png")
    print("topic lessons walk: ok")


main()
