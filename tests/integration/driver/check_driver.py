#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs arabic-course with driver scripts and checks what it dumped, drew and did.

usage: check_driver.py CASE PROGRAM MINI_TREE SCRIPT_DIR

Every run is offscreen, on a private runtime folder (the single-instance lock and the
recording live there) and in a scratch working folder (the scripts' dumps and shots).
"""
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from dumps import check, fail  # noqa: E402
from png_files import png, png_image, png_pixels  # noqa: E402

CASE, PROGRAM, MINI, SCRIPTS = sys.argv[1:5]
RUN_TIMEOUT = 60


def environment(runtime):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["XDG_RUNTIME_DIR"] = runtime
    env.pop("QT_LOGGING_RULES", None)
    return env


def run(args, env, cwd):
    proc = subprocess.run([PROGRAM] + args, env=env, cwd=cwd, capture_output=True, timeout=RUN_TIMEOUT)
    sys.stdout.write(proc.stderr.decode(errors="replace"))
    return proc


def load(cwd, name):
    path = os.path.join(cwd, name)
    check(os.path.exists(path), f"{name} was not written")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def screens(dump):
    return {s["name"]: s["shown"] for s in dump["screens"]}


def widget(dump, name):
    for w in dump["widgets"]:
        if w["name"] == name:
            return w
    fail(f"no widget {name} on {dump['displayed']}")


def check_png(path):
    check(os.path.exists(path), f"{path} was not written")
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
    width, height = struct.unpack(">II", head[16:24])
    check(width > 0 and height > 0, f"{path} is empty ({width} x {height})")


def lock_path(env):
    return os.path.join(env["XDG_RUNTIME_DIR"], "arabic-course", "arabic-course.lock")


def start_holding(env, tmp):
    """A copy on the real clock that runs for four seconds; returns once it holds its lock."""
    first = subprocess.Popen([PROGRAM, "--content", MINI, "--mute", "--script", script("hold.txt")],
                             env=env, cwd=tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 20
    while not os.path.exists(lock_path(env)):
        check(first.poll() is None, f"the copy ended early ({first.returncode})")
        check(time.monotonic() < deadline, "the copy never took its lock")
        time.sleep(0.05)
    return first


def script(name):
    return os.path.join(SCRIPTS, name)


def case_menu_help_exit(tmp, env):
    recording = os.path.join(env["XDG_RUNTIME_DIR"], "arabic-course", "lettsave.wav")
    os.makedirs(os.path.dirname(recording))
    with open(recording, "wb") as f:
        f.write(b"RIFF")
    proc = run(["--content", MINI, "--clock", "virtual", "--script", script("menu_help_exit.txt")], env, tmp)
    check(proc.returncode == 0, f"exit code {proc.returncode}")

    menu = load(tmp, "menu.json")
    check(menu["displayed"] == "Frm_Main", f"menu.json shows {menu['displayed']}")
    check(screens(menu) == {"Frm_Main": True, "frm_sndeffect": False}, f"loaded screens {menu['screens']}")
    check(menu["skin"]["loaded"] and menu["skin"]["file"].endswith("Skn\\Main.skn"), f"skin {menu['skin']}")
    names = [e["name"] for e in menu["skin"]["elements"]]
    check("ButExit" in names and "SkinFreeForm Object" in names and len(names) == 18, f"elements {names}")
    variables = menu["variables"]
    check(variables["DataRoot"].endswith("/Arabic\\"), f"DataRoot {variables['DataRoot']}")
    check(variables["LanguageMode"] == 1 and variables["SoundBusy"] is False and variables["RecorderState"] == 0,
          f"variables {variables}")
    music = [s for s in menu["sounds"] if s["operation"] == "Music"]
    check(len(music) == 1 and music[0]["slot"] == 1 and music[0]["outcome"] == "started"
          and music[0]["path"].endswith("Data\\soundeffect\\back.wav") and music[0]["resolved"] != "missing",
          f"music {music}")
    timer = widget(menu, "Timer1")
    check(timer["enabled"] and timer["interval"] == 60000, f"Timer1 {timer}")
    check(widget(menu, "AniGIF1")["visible"], "the assistant is hidden")
    check(menu["time"] >= 6100, f"time {menu['time']}")
    check_png(os.path.join(tmp, "menu.png"))

    help_ = load(tmp, "help.json")
    check(help_["displayed"] == "frm_help", f"help.json shows {help_['displayed']}")
    check(screens(help_).get("Frm_Main") is True, "the menu is not loaded under the help")
    check(help_["sounds"] == [], f"sounds while the help opened {help_['sounds']}")

    back = load(tmp, "back.json")
    check(back["displayed"] == "Frm_Main" and "frm_help" not in screens(back), f"after Escape {back['screens']}")

    leaving = load(tmp, "exit.json")
    check(leaving["displayed"] == "frm_about" and "Frm_Main" not in screens(leaving), f"after ButExit {leaving['screens']}")
    check(not os.path.exists(os.path.join(tmp, "never.json")), "the program did not end 5 s after ButExit")
    check(not os.path.exists(recording), "the recording was not deleted at exit")
    check(not os.path.exists(lock_path(env)), "the lock was left behind at exit")
    mode = os.stat(os.path.dirname(recording)).st_mode & 0o777
    check(mode == 0o700, f"the private folder has mode {mode:o}")


def case_second_copy(tmp, env):
    # A second start brings the running copy's window back (it was minimised) and ends.
    first = subprocess.Popen([PROGRAM, "--content", MINI, "--mute", "--script", script("hold_minimised.txt")],
                             env=env, cwd=tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_file(os.path.join(tmp, "minimised.json"), first)
        check(load(tmp, "minimised.json")["window"]["minimized"], "the first copy did not minimise")
        started = time.monotonic()
        second = run(["--content", MINI, "--clock", "virtual", "--script", script("second.txt")], env, tmp)
        check(second.returncode == 0, f"second copy exit code {second.returncode}")
        check(first.poll() is None, "the first copy was not running while the second started")
        check(not os.path.exists(os.path.join(tmp, "second.json")), "the second copy ran its script")
        print(f"second copy ended after {time.monotonic() - started:.2f} s")
        check(first.wait(timeout=RUN_TIMEOUT) == 0, f"first copy exit code {first.returncode}")
        check(not load(tmp, "first.json")["window"]["minimized"], "the running copy was not brought back")
    finally:
        if first.poll() is None:
            first.kill()
            first.wait()
    # With the first copy gone, a new one starts normally.
    proc = run(["--content", MINI, "--clock", "virtual", "--script", script("second.txt")], env, tmp)
    check(proc.returncode == 0 and os.path.exists(os.path.join(tmp, "second.json")), "a later copy did not run")


def wait_for_file(path, proc, seconds=30):
    deadline = time.monotonic() + seconds
    while not os.path.exists(path):
        check(proc.poll() is None, f"the program ended early ({proc.returncode})")
        check(time.monotonic() < deadline, f"{os.path.basename(path)} never came")
        time.sleep(0.05)


def case_stale_lock(tmp, env):
    # Whatever a lock file left behind holds, no live copy holds it: the course starts.
    lock = lock_path(env)
    os.makedirs(os.path.dirname(lock), mode=0o700, exist_ok=True)
    leftovers = {"empty": b"", "garbage": b"\xff\x00 not a pid\n", "dead pid": b"999999999\n"}
    for what, content in list(leftovers.items()) + [("folder", None)]:
        if content is None:
            os.makedirs(os.path.join(lock, "inner"))
        else:
            with open(lock, "wb") as f:
                f.write(content)
        json_path = os.path.join(tmp, "second.json")
        if os.path.exists(json_path):
            os.remove(json_path)
        proc = run(["--content", MINI, "--clock", "virtual", "--script", script("second.txt")], env, tmp)
        check(proc.returncode == 0 and os.path.exists(json_path), f"a lock left as {what} kept the course from starting")
        check(not os.path.exists(lock), f"the lock ({what}) was left behind at exit")


def case_terminate(tmp, env):
    # SIGTERM, SIGINT, SIGHUP (the session closing) or SIGQUIT in the middle of a run: the
    # lock and the child's recording go too.
    recording = os.path.join(env["XDG_RUNTIME_DIR"], "arabic-course", "lettsave.wav")
    for signal_number in (15, 2, 1, 3):
        first = start_holding(env, tmp)
        try:
            with open(recording, "wb") as f:
                f.write(b"RIFF")
            first.send_signal(signal_number)
            code = first.wait(timeout=RUN_TIMEOUT)
        finally:
            if first.poll() is None:
                first.kill()
                first.wait()
        check(code == 128 + signal_number, f"exit code {code} after signal {signal_number}")
        check(not os.path.exists(lock_path(env)), f"the lock was left behind after signal {signal_number}")
        check(not os.path.exists(recording), f"the recording was left behind after signal {signal_number}")


def case_killed(tmp, env):
    # SIGKILL leaves the recording (and a save cut short) behind: the next start deletes
    # them before any child can press "play".
    folder = os.path.join(env["XDG_RUNTIME_DIR"], "arabic-course")
    leftovers = [os.path.join(folder, name) for name in ("lettsave.wav", "lettsave.wav.Ab12Cd")]
    first = start_holding(env, tmp)
    for path in leftovers:
        with open(path, "wb") as f:
            f.write(b"RIFF an earlier child's voice")
    first.kill()
    first.wait()
    check(all(os.path.exists(p) for p in leftovers), "the killed copy removed its recording after all")
    second = subprocess.Popen([PROGRAM, "--content", MINI, "--mute", "--script", script("hold_minimised.txt")],
                              env=env, cwd=tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_file(os.path.join(tmp, "minimised.json"), second)
        left = [p for p in leftovers if os.path.exists(p)]
        check(not left, f"the next start kept {left}")
    finally:
        second.kill()
        second.wait()


def case_display_lost(tmp, env):
    # The X server goes away under the course: it ends, and takes the recording and the
    # lock with it.
    if not shutil.which("Xvfb"):
        print("Xvfb is not installed: skipped")
        sys.exit(77)
    display = next(n for n in range(90, 400) if not os.path.exists(f"/tmp/.X{n}-lock"))
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "800x600x24", "-nolisten", "tcp"],
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 20
        while not os.path.exists(f"/tmp/.X11-unix/X{display}"):
            check(xvfb.poll() is None and time.monotonic() < deadline, "Xvfb did not start")
            time.sleep(0.05)
        x_env = dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=f":{display}")
        first = subprocess.Popen([PROGRAM, "--content", MINI, "--mute", "--script", script("hold_minimised.txt")],
                                 env=x_env, cwd=tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for_file(os.path.join(tmp, "minimised.json"), first)
        recording = os.path.join(env["XDG_RUNTIME_DIR"], "arabic-course", "lettsave.wav")
        with open(recording, "wb") as f:
            f.write(b"RIFF")
        xvfb.kill()
        xvfb.wait()
        code = first.wait(timeout=RUN_TIMEOUT)
    finally:
        if xvfb.poll() is None:
            xvfb.kill()
            xvfb.wait()
    check(code != 0, "the course did not notice its display had gone")
    check(not os.path.exists(lock_path(env)), "the lock was left behind")
    check(not os.path.exists(recording), "the recording was left behind")


def case_dump_unwritable(tmp, env):
    # A dump that cannot be written is a failed command, not a success.
    with open(os.path.join(tmp, "unwritable.txt"), "w") as f:
        f.write("dump /proc/no-such-place/state.json\nquit\n")
    proc = run(["--content", MINI, "--clock", "virtual", "--script", "unwritable.txt"], env, tmp)
    check(proc.returncode == 3, f"exit code {proc.returncode}, expected the script's failure code 3")


def case_ini_get(tmp, env):
    path = os.path.join(tmp, "Words.Ved")
    with open(path, "wb") as f:
        # Code page 1256: the Arabic word for "door".
        f.write(b"[intialization]\r\nTotalWords = 12 \r\nQuoted=\"a b\"\r\n[Word1]\r\nText=\xc8\xc7\xc8\r\n")
    rows = [
        (["INTIALIZATION", "totalwords"], "12"),
        (["intialization", "Quoted"], "a b"),
        (["word1", "TEXT"], "\u0628\u0627\u0628"),
        (["word1", "Missing"], ""),
        (["Missing", "Text"], ""),
    ]
    for args, expected in rows:
        proc = run(["--ini-get", path] + args, env, tmp)
        out = proc.stdout.decode("utf-8").rstrip("\n")
        check(proc.returncode == 0, f"--ini-get {args}: exit code {proc.returncode}")
        check(out == expected, f"--ini-get {args}: {out!r}, expected {expected!r}")
    proc = run(["--ini-get", os.path.join(tmp, "nothing.ini"), "a", "b"], env, tmp)
    check(proc.returncode == 0 and proc.stdout.decode() == "\n", f"missing file: {proc.stdout!r}")


def case_broken_tree(tmp, env):
    tree = os.path.join(tmp, "tree")
    shutil.copytree(MINI, tree)
    with open(os.path.join(tree, "Arabic", "Skn", "Main.skn"), "wb") as f:
        f.write(bytes(range(256)) * 8)
    os.remove(os.path.join(tree, "Arabic", "Skn", "about.skn"))
    binary_ini = os.path.join(tree, "Arabic", "Data", "Hega.Ved")
    with open(binary_ini, "wb") as f:
        f.write(b"\x00\xff[Hega]\x00Total=\xfe\xfe\r\n" + bytes(range(256)) * 4)

    proc = run(["--content", os.path.join(tree, "Arabic"), "--clock", "virtual", "--script", script("broken_tree.txt")],
               env, tmp)
    check(proc.returncode == 0, f"exit code {proc.returncode}")
    menu = load(tmp, "menu.json")
    check(menu["displayed"] == "Frm_Main", f"menu.json shows {menu['displayed']}")
    check(menu["skin"]["loaded"] is False and menu["skin"]["elements"] == [], f"skin {menu['skin']}")
    back = load(tmp, "back.json")
    check(back["displayed"] == "Frm_Main" and "frm_help" not in screens(back), f"after the help {back['screens']}")
    check_png(os.path.join(tmp, "broken.png"))

    proc = run(["--ini-get", binary_ini, "Hega", "Total"], env, tmp)
    check(proc.returncode == 0, f"--ini-get on a binary file: exit code {proc.returncode}")


def case_terminal_tools(tmp, env):
    # The tools that open no window run in a terminal with no display and no sound server.
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "PULSE_SERVER"):
        env.pop(name, None)
    ini = os.path.join(tmp, "a.ini")
    with open(ini, "wb") as f:
        f.write(b"[S]\r\nK=v\r\n")
    rows = [
        (["--help"], 0, "--ini-get", "stdout"),
        (["--version"], 0, "arabic-course ", "stdout"),
        (["--ini-get", ini, "s", "k"], 0, "v", "stdout"),
        (["--ini-get", ini, "s"], 2, "FILE     an INI file", "stderr"),
        (["--check-content", MINI], 1, "screens declare their content", "stdout"),
    ]
    for args, code, text, stream in rows:
        proc = run(args, env, tmp)
        out = (proc.stdout if stream == "stdout" else proc.stderr).decode("utf-8", errors="replace")
        check(proc.returncode == code, f"{args}: exit code {proc.returncode}, expected {code}")
        check(text in out, f"{args}: {text!r} not in {stream} {out[:300]!r}")


def case_no_content(tmp, env):
    # A wrong --content opens the window on the program's own notice, not a grey screen;
    # one line on stderr names where it looked.
    missing = os.path.join(tmp, "nowhere")
    proc = subprocess.run([PROGRAM, "--content", missing, "--clock", "virtual", "--script", script("second.txt")],
                          env=env, cwd=tmp, capture_output=True, timeout=RUN_TIMEOUT)
    err = proc.stderr.decode(errors="replace")
    check(proc.returncode == 0, f"exit code {proc.returncode}")
    lines = [line for line in err.splitlines() if "no course content" in line]
    check(len(lines) == 1 and missing in lines[0], f"stderr {err!r}")
    dump = load(tmp, "second.json")
    check(dump["contentMissing"] and dump["displayed"] is None, f"not the missing-content notice: {dump['displayed']}")


def case_content_back(tmp, env):
    # The content comes while the notice shows: the main menu opens. It goes again while
    # the menu shows: the notice is back, and no screen is left loaded.
    course = os.path.join(tmp, "course")
    proc = subprocess.Popen([PROGRAM, "--content", course, "--mute", "--script", script("content_back.txt")],
                            env=env, cwd=tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_file(os.path.join(tmp, "missing.json"), proc)
        shutil.copytree(os.path.join(MINI, "Arabic"), os.path.join(course, "Arabic"))
        wait_for_file(os.path.join(tmp, "back.json"), proc)
        os.rename(os.path.join(course, "Arabic"), os.path.join(tmp, "ejected"))
        check(proc.wait(timeout=RUN_TIMEOUT) == 0, f"exit code {proc.returncode}")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    missing, back, gone = (load(tmp, n) for n in ("missing.json", "back.json", "gone.json"))
    check(missing["contentMissing"] and missing["displayed"] is None, "no notice while the content was missing")
    check_png(os.path.join(tmp, "missing.png"))
    colours = png_colours(os.path.join(tmp, "missing.png"))
    check(colours > 24, f"the notice is a uniform picture ({colours} byte values)")
    check(not back["contentMissing"] and back["displayed"] == "Frm_Main", f"back on {back['displayed']}")
    check(gone["contentMissing"] and gone["displayed"] is None and not gone["screens"],
          f"after the content went: {gone['displayed']}, {gone['screens']}")


def png_colours(path):
    """How many different byte values the picture's pixel data holds (filters included)."""
    return len(set(png_pixels(path)))


def case_film(tmp, env):
    # On the sample course, real clock, no sound: the film's picture is on the stage.
    proc = run(["--content", MINI, "--mute", "--script", script("film.txt")], env, tmp)
    check(proc.returncode == 0, f"exit code {proc.returncode}")
    check(load(tmp, "film.json")["displayed"] == "Frm_video", "the film was not on display")
    shot = os.path.join(tmp, "film.png")
    check_png(shot)
    colours = png_colours(shot)
    check(colours > 24, f"the film shows a uniform picture ({colours} byte values)")


def case_song(tmp, env):
    # On the sample course under X, real clock, no sound: the song's window (the songs
    # program's, inside the course's) is in the shots, moving.
    if not os.environ.get("DISPLAY"):
        print("no X display")
        sys.exit(77)
    ruffle = os.path.join(os.path.dirname(PROGRAM), "..", "share", "arabic-course", "ruffle", "ruffle.js")
    if not os.path.exists(ruffle):
        print("Ruffle is not installed")
        sys.exit(77)
    env["QT_QPA_PLATFORM"] = "xcb"
    proc = run(["--content", MINI, "--screen", "Frm_Main", "--mute", "--script", script("song.txt")], env, tmp)
    check(proc.returncode == 0, f"exit code {proc.returncode}")
    dump = load(tmp, "song.json")
    check(dump["displayed"] == "Frm_Set", "the songs were not on display")
    # In twips, 15 to a design pixel.
    x, y, w, h = (v / 15 for v in widget(dump, "ShockwaveFlash1")["geometry"])
    areas = []
    for name in ("song1.png", "song2.png"):
        width, height, rows = png_image(os.path.join(tmp, name))
        # The 800 x 600 design, scaled to the window and centred.
        k = min(width / 800, height / 600)
        left, top = int((width - 800 * k) / 2 + x * k), int((height - 600 * k) / 2 + y * k)
        area = [row[left:left + int(w * k)] for row in rows[top:top + int(h * k)]]
        colours = len({pixel for row in area for pixel in row})
        check(colours > 8, f"{name}: the movie area shows {colours} colours, not the song")
        areas.append(area)
    check(areas[0] != areas[1], "the song's pictures do not move between the shots")


def old_kept_picture(source, width, height, pixel_format):
    """A decoded picture of the file `source` as earlier versions kept them in their cache
    folder, claiming `pixel_format` (a QImage format number) for pixels that are not."""
    def qstring(text):
        data = text.encode("utf-16-be")
        return struct.pack(">I", len(data)) + data

    stamp = os.stat(source)
    head = struct.pack(">II", 0x41435350, 2) + qstring(source) \
        + struct.pack(">qqI", stamp.st_size, stamp.st_mtime_ns // 1000000, 1) \
        + struct.pack(">iiiiiI", width, height, pixel_format, width * 4, 100, 0)
    head += b"\0" * (-len(head) % 64)
    return head + b"\x80" * (width * height * 4)


def case_old_cache(tmp, env):
    # Real clock. Earlier versions kept the first screen's pictures decoded in the cache
    # folder and trusted what they found there. Whatever a leftover folder holds now, the
    # course starts and paints as it does without one, and leaves the folder alone.
    tree = os.path.join(tmp, "tree")
    shutil.copytree(MINI, tree)
    back = os.path.join(tree, "Arabic", "Skn", "back.png")
    with open(back, "wb") as f:
        f.write(png(80, 60, lambda x, y: (x * 3, y * 4, 120)))
    skin = os.path.join(tree, "Arabic", "Skn", "Main.skn")
    with open(skin, encoding="utf-8") as f:
        text = f.read()
    with open(skin, "w", encoding="utf-8") as f:
        f.write(text.replace("[Skin]\n", "[Skin]\nBackground=back.png\n", 1))
    elsewhere = os.path.join(tmp, "elsewhere")
    os.makedirs(elsewhere)
    with open(os.path.join(elsewhere, "precious.pixels"), "wb") as f:
        f.write(b"another program's file")
    kept = old_kept_picture(back, 80, 60, 3)  # 8-bit indexed, without a single colour
    name = hashlib.sha1(back.encode()).hexdigest() + ".pixels"

    def folder_as_garbage(folder):
        os.makedirs(folder)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(kept)
        with open(os.path.join(folder, "cut.pixels"), "wb") as f:
            f.write(kept[:100])
        os.mkfifo(os.path.join(folder, "pipe.pixels"))
        os.makedirs(os.path.join(folder, "folder.pixels"))

    def folder_as_link(folder):
        os.makedirs(os.path.dirname(folder), exist_ok=True)
        os.symlink(elsewhere, folder)

    def cache_as_pipe(folder):
        os.makedirs(os.path.dirname(os.path.dirname(folder)))
        os.mkfifo(os.path.dirname(folder))

    def contents(root):
        found = {}
        for folder, dirs, files in os.walk(root):
            for entry in dirs + files:
                path = os.path.join(folder, entry)
                found[path] = os.readlink(path) if os.path.islink(path) else \
                    open(path, "rb").read() if os.path.isfile(path) and not os.path.islink(path) else "other"
        return found

    shots = {}
    for case, make in (("none", None), ("garbage", folder_as_garbage), ("link", folder_as_link),
                       ("pipe", cache_as_pipe)):
        cache = os.path.join(tmp, f"cache-{case}")
        os.makedirs(cache)
        if make:
            make(os.path.join(cache, "arabic-course", "start-pictures", "Frm_Main"))
        before = contents(cache), contents(elsewhere)
        with open(os.path.join(tmp, "start.txt"), "w") as f:
            f.write(f"wait 3000\nshot {case}.png\nquit\n")
        proc = run(["--content", tree, "--mute", "--screen", "Frm_Main", "--script", "start.txt"],
                   dict(env, XDG_CACHE_HOME=cache), tmp)
        check(proc.returncode == 0, f"{case}: exit code {proc.returncode}")
        shots[case] = png_pixels(os.path.join(tmp, f"{case}.png"))
        check(shots[case] == shots["none"], f"{case}: the menu looks different from a start without a cache")
        check((contents(cache), contents(elsewhere)) == before, f"{case}: the cache folder, or where it leads, changed")


def main():
    cases = {
        "menu_help_exit": case_menu_help_exit,
        "second_copy": case_second_copy,
        "ini_get": case_ini_get,
        "broken_tree": case_broken_tree,
        "stale_lock": case_stale_lock,
        "terminate": case_terminate,
        "dump_unwritable": case_dump_unwritable,
        "terminal_tools": case_terminal_tools,
        "no_content": case_no_content,
        "killed": case_killed,
        "display_lost": case_display_lost,
        "content_back": case_content_back,
        "film": case_film,
        "song": case_song,
        "old_cache": case_old_cache,
    }
    if CASE not in cases:
        fail(f"unknown case {CASE}")
    with tempfile.TemporaryDirectory(prefix="driver-") as tmp:
        runtime = os.path.join(tmp, "runtime")
        os.mkdir(runtime, 0o700)
        work = os.path.join(tmp, "work")
        os.mkdir(work)
        cases[CASE](work, environment(runtime))
    print("ok")


if __name__ == "__main__":
    main()
