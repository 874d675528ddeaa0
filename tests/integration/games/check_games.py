#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the games chooser and the four general games on the sample course and checks the dumps.

usage: check_games.py PROGRAM CONTENT SCRIPT_DIR [SHOT_DIR]

Every verdict is checked against the answer on show in the dump before it; each game must
hear one right and one wrong answer. Screenshots go to SHOT_DIR when given.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from dumps import Shots, check, run_script, sounds, widget  # noqa: E402

PROGRAM, CONTENT, SCRIPTS = sys.argv[1:4]
SHOTS = sys.argv[4] if len(sys.argv) > 4 else None
ALPHABET = "ابتثجحخدذرزسشصضطظعغفقكلمنهوي"

# What the script does to each game's first two questions (keep in step with walk.txt).
GAMES = [
    ("pic", "Frm_GTest3Pic", "000.wav", [("click", 0), ("click", 1)]),
    ("word", "Frm_GTest3Word", "000.wav", [("click", 1), ("click", 2)]),
    ("match", "Frm_GTest3Word3pic", "022.wav", [("drops", [(1, 1), (2, 2), (0, 0)]), ("drops", [(0, 1), (1, 0), (2, 2)])]),
    ("hega", "Frm_GTestHega", "390.wav", [("tile", 7, 1), ("tile", 0, 1)]),
]


def counters(dump):
    return int(widget(dump, "true_ansuer")["caption"]), int(widget(dump, "false_ansuer")["caption"])


def loaded(dump):
    return [s["name"] for s in dump["screens"]]


def is_right(kind, before, action):
    """Whether the action, on the question of the dump `before`, is a right answer."""
    if kind == "pic":
        return widget(before, "AniGIF1", action[1])["tag"] == widget(before, "labelword")["tag"]
    if kind == "word":
        w = widget(before, "labelword", action[1])
        return w["tag"] != "" and w["tag"] == w["caption"]
    if kind == "match":
        return all(widget(before, "labelword", word)["caption"] == widget(before, "AniGIF1", picture)["tag"]
                   for word, picture in action[1])
    # hega: the tile's letter goes into the one empty place
    empty = [w for w in before["widgets"] if w["name"] == "label_shfling" and w["visible"] and w["caption"] == ""]
    check(len(empty) == 1 and empty[0]["index"] == action[2], f"the spelling word has empty places {empty}")
    return ALPHABET[action[1]] == empty[0]["tag"]


def main():
    with tempfile.TemporaryDirectory(prefix="games-") as tmp:
        load = run_script(PROGRAM, CONTENT, os.path.join(SCRIPTS, "walk.txt"), tmp)

        chooser = load("chooser.json")
        check(chooser["displayed"] == "frm_choisegamesgeneral", f"ButTest opened {chooser['displayed']}")
        check("Frm_Main" not in loaded(chooser), "the menu stayed loaded")
        check([widget(chooser, "FXImage1", i)["highlight"] for i in range(4)] == [0, 3, 0, 0], "no highlight under the pointer")
        check([widget(load("plain.json"), "FXImage1", i)["highlight"] for i in range(4)] == [0, 0, 0, 0],
              "the highlight stays on the background")

        for kind, game, prompt, actions in GAMES:
            first = load(f"{kind}-1.json")
            check(first["displayed"] == game, f"picture opened {first['displayed']}, not {game}")
            check("frm_choisegamesgeneral" not in loaded(first), f"the chooser stayed loaded under {game}")
            check(sounds(first) == [prompt], f"{game} opened with sounds {sounds(first)}")
            check(counters(first) == (0, 0), f"{game} counters start at {counters(first)}")
            before, verdicts = first, []
            for n, action in enumerate(actions, start=2):
                after = load(f"{kind}-{n}.json")
                right = is_right(kind, before, action)
                expected = (counters(before)[0] + right, counters(before)[1] + (not right))
                check(counters(after) == expected, f"{game} answer {n - 1}: counters {counters(after)}, expected {expected}")
                check(sounds(after) == ["True.wav" if right else "False.wav"], f"{game} answer {n - 1}: sounds {sounds(after)}")
                verdicts.append(right)
                before = after
            check(sorted(verdicts) == [False, True], f"{game}: the walk gave {verdicts}, not one right and one wrong answer")
            skipped = load(f"{kind}-4.json")
            check(counters(skipped) == counters(before) and sounds(skipped) == [], f"{game}: NewQ counted or sounded")
            back = load(f"{kind}-back.json")
            check(back["displayed"] == "frm_choisegamesgeneral", f"{game} went back to {back['displayed']}")
            check(game not in loaded(back), f"{game} stayed loaded")
            check(sounds(back) == ["retuern.wav"], f"{game} left with sounds {sounds(back)}")

        two = load("match-two.json")
        check(counters(two) == (0, 0), "two placed words were already judged")
        check(sum(widget(two, "labelansuer", i)["visible"] for i in range(3)) == 2, "placed words are not under their pictures")
        check(sum(widget(two, "labelword", i)["visible"] for i in range(3)) == 1, "placed words stayed in their row")

        menu = load("menu.json")
        check(menu["displayed"] == "Frm_Main", f"the chooser's ButExit showed {menu['displayed']}")
        check(sounds(menu) == ["retuern.wav"], f"leaving the chooser sounded {sounds(menu)}")

        shots = Shots(SHOTS)
        for shot in ("chooser.png", "pic.png", "word.png", "match.png"):
            shots.take(os.path.join(tmp, shot))
    print("games walk: ok")


main()
