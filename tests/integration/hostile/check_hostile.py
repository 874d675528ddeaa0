#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens every screen of the program on a content tree made hostile, and checks that the
program stays within its memory, ends normally and opens nothing outside the tree.

usage: check_hostile.py PROGRAM CONTENT_DIR SOURCE_DIR [bombs|pictures]

CONTENT_DIR holds the sample course ("Arabic" inside). The hostile copy ("bombs", the
default) has: an animated GIF bomb in place of every GIF, one large PNG named by every skin
button, a rectangle at the very ends of the integer range in every skin, skin artwork and
data files that are links out of the tree, 1 Hz WAV narration, background music whose
header promises 64 channels at 768 kHz over gigabytes that are a hole in a sparse file, a
50 MB INI file, and named pipes in place of a skin, a picture, a data file, a sound and the
film. Every run of the program, and the content checker on the same tree, must end on its
own. The menu is also opened on the real clock under a private sound server with such
music in a Wave64 and in a RIFF file: it must come up within the same memory.

"pictures": every picture of the course is an 8-megapixel PNG (a few kilobytes of file,
32 MB decoded), each within the limit of one picture, all of them together far beyond
what the program may hold. Besides every screen on its own, the pointer rests on every
button of the menu (which decodes the screens they open ahead of need) and the menu
opens each of its screens and comes back.
"""
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from png_files import png  # noqa: E402

PROGRAM, CONTENT, SOURCES = sys.argv[1:4]
KIND = sys.argv[4] if len(sys.argv) > 4 else "bombs"
MAX_RSS_MB = int(os.environ.get("HOSTILE_MAX_RSS_MB", "400" if KIND == "pictures" else "300"))
RUN_TIMEOUT = 120


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


# One opaque blue for every pixel.
BLUE = (0x20, 0x40, 0x80, 0xff)


def gif_bomb(width=2000, height=2000, frames=400):
    out = b"GIF89a" + struct.pack("<HH", width, height) + b"\x80\x00\x00" + b"\x00\x00\x00\xff\xff\xff"
    frame = b"\x21\xf9\x04\x00\x02\x00\x00\x00" + b"\x2c" + struct.pack("<HHHH", 0, 0, 1, 1) + b"\x00\x02\x02\x44\x01\x00"
    return out + frame * frames + b"\x3b"


def slow_wav(frames=403):
    data = b"\x00" * (frames * 2)
    fmt = struct.pack("<HHIIHH", 1, 1, 1, 2, 2, 16)
    return b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " + struct.pack("<I", 16) + fmt + b"data" \
        + struct.pack("<I", len(data)) + data


# Named pipes in their place: whoever opens one for reading waits for a writer for good.
PIPES = ["Skn/Computer.skn", "Data/Computer.Ved", "Data/INTRO.avi", "Data/Arrange/1.bmp",
         "Data/SOUND/Hega/1.wav"]


def make_pipes(tree):
    for relative in PIPES:
        path = os.path.join(tree, relative)
        if not os.path.isfile(path):
            fail(f"the sample course has no {relative} to replace with a named pipe")
        os.remove(path)
        os.mkfifo(path)


W64_TAIL = bytes.fromhex("f3acd3118cd100c04f8edb8a")


def sparse_wave(path, w64, data_bytes, channels=64, rate=768000):
    """A 16-bit PCM header (Wave64 or RIFF) over data_bytes that are a hole: a few
    kilobytes on disk."""
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * channels * 2, channels * 2, 16)
    if w64:
        head_len = 16 + 8 + 16 + 16 + 8 + len(fmt) + 16 + 8
        head = (b"riff" + bytes.fromhex("2e91cf11a5d628db04c10000") + struct.pack("<Q", head_len + data_bytes)
                + b"wave" + W64_TAIL + b"fmt " + W64_TAIL + struct.pack("<Q", 24 + len(fmt)) + fmt
                + b"data" + W64_TAIL + struct.pack("<Q", 24 + data_bytes))
    else:
        head = (b"RIFF" + struct.pack("<I", min(36 + data_bytes, 0xffffffff)) + b"WAVEfmt " + struct.pack("<I", 16)
                + fmt + b"data" + struct.pack("<I", min(data_bytes, 0xffffffff)))
    with open(path, "wb") as f:
        f.write(head)
        f.truncate(len(head) + data_bytes)


SPARSE_MUSIC = {"w64": (True, 32 << 30), "riff": (False, 0xfffffff0)}


def music_path(tree):
    return os.path.join(tree, "Data", "soundeffect", "back.wav")


def make_hostile(tree, outside):
    make_pipes(tree)
    os.makedirs(os.path.join(outside, "private"))
    with open(os.path.join(outside, "private", "secret.png"), "wb") as f:
        f.write(png(8, 8, BLUE))
    with open(os.path.join(outside, "private", "secret.ini"), "wb") as f:
        f.write(b"[intialization]\r\nTotalWords=3\r\n")
    bomb, slow = gif_bomb(), slow_wav()
    inis = []
    for folder, _, files in os.walk(tree):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.relpath(path, tree) in PIPES:
                continue
            lower = name.lower()
            if lower.endswith(".gif"):
                with open(path, "wb") as f:
                    f.write(bomb)
            elif lower.endswith(".wav"):
                with open(path, "wb") as f:
                    f.write(slow)
            elif lower.endswith((".ini", ".ved")):
                inis.append(path)
            elif lower.endswith(".skn"):
                with open(path, "ab") as f:
                    f.write(b"\r\n[Button Huge]\r\nRect=-2147483648,-2147483648,2147483647,2147483647\r\n"
                            b"Normal=big.png\r\nHover=outside.png\r\nMask=LinkedOut/secret.png\r\n")
                    for i in range(100):
                        f.write(b"[Button Big%d]\r\nRect=%d,0,8,8\r\nNormal=BIG.PNG\r\n" % (i, i * 8))
    sparse_wave(music_path(tree), *SPARSE_MUSIC["w64"])
    skins = os.path.join(tree, "Skn")
    with open(os.path.join(skins, "big.png"), "wb") as f:
        f.write(png(2000, 2000, BLUE))
    os.symlink(os.path.join(outside, "private", "secret.png"), os.path.join(skins, "outside.png"))
    os.symlink(os.path.join(outside, "private"), os.path.join(skins, "LinkedOut"))
    inis.sort()
    # Half the data files lead out of the tree, the largest one becomes 50 MB.
    for path in inis[::2]:
        os.remove(path)
        os.symlink(os.path.join(outside, "private", "secret.ini"), path)
    if len(inis) > 1:
        # Written in pieces: a child's peak resident size counts what it inherited from this
        # process before it started the program, so this script must stay small.
        with open(inis[1], "wb") as f:
            for start in range(0, 3000000, 100000):
                f.write(b"".join(b"[%d]\nk=v\n" % i for i in range(start, start + 100000)))


PICTURES = (".png", ".gif", ".jpg", ".jpeg", ".bmp")


def make_large_pictures(tree, outside):
    # A flat colour compresses to a few kilobytes; decoded, each is 32 MB.
    large = png(4000, 2000, BLUE)
    for folder, _, files in os.walk(tree):
        for name in files:
            if name.lower().endswith(PICTURES):
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(large)


def menu_buttons(tree):
    with open(os.path.join(tree, "Skn", "Main.skn"), encoding="utf-8") as f:
        return re.findall(r"^\[Button (\w+)\]", f.read(), re.M)


def menu_walk(tree):
    """The pointer on every button of the menu, then every screen the menu opens and back."""
    buttons = [b for b in menu_buttons(tree) if b != "ButExit"]
    lines = ["wait 500"] + [f"hover {b}\nwait 300" for b in buttons]
    # Not the songs: their player needs the web engine and a display.
    lines += [f"press {b}\nwait 1500\nhover ButExit\nwait 300\npress ButExit\nwait 1500"
              for b in buttons if b != "ButSet"]
    return "\n".join(lines + ["quit", ""])


def screens():
    # Every screen name the sources mention (screens of their own and rows of the quiz
    # families); names the program does not know are skipped when it says so.
    names = set()
    for folder, _, files in os.walk(os.path.join(SOURCES, "src")):
        for name in files:
            if name.endswith((".h", ".cpp")):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    names.update(re.findall(r'"([Ff][Rr][Mm]_\w+)"', f.read()))
    # frm_start runs anyway; the hidden sound host has nothing to show; the songs need the
    # web engine and a display (their file server is checked by the flash tests).
    return sorted(names - {"frm_start", "frm_sndeffect", "Frm_Set"})


def run_bounded(command, env, cwd, err):
    """The exit code (None when it had to be ended after RUN_TIMEOUT) and resource usage.
    A program stuck on a named pipe is ended with its whole session (strace and all)."""
    proc = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=err,
                            start_new_session=True)
    expired = threading.Event()

    def stop():
        try:
            os.killpg(proc.pid, signal.SIGKILL)
            expired.set()
        except ProcessLookupError:
            pass
    timer = threading.Timer(RUN_TIMEOUT, stop)
    timer.start()
    try:
        _, status, usage = os.wait4(proc.pid, 0)
    except BaseException:
        proc.kill()
        raise
    finally:
        timer.cancel()
    return None if expired.is_set() else os.waitstatus_to_exitcode(status), usage


def check_content(tree, env, cwd):
    """The content checker ends on the same tree and names every named pipe."""
    try:
        done = subprocess.run([PROGRAM, "--check-content", tree], env=env, cwd=cwd, capture_output=True,
                              timeout=RUN_TIMEOUT)
    except subprocess.TimeoutExpired:
        fail(f"--check-content still running after {RUN_TIMEOUT} s")
    report = done.stdout.decode(errors="replace")
    if done.returncode != 1 or "files:" not in report:
        sys.stdout.write(report[-3000:] + done.stderr.decode(errors="replace")[-3000:])
        fail(f"--check-content: exit code {done.returncode}")
    lines = report.lower().splitlines()
    for relative in PIPES:
        wanted = relative.replace("/", "\\").lower()
        if not any(wanted in line and "not a regular file" in line for line in lines):
            sys.stdout.write(report[-3000:])
            fail(f"--check-content does not name the named pipe {relative}")
    print("content check: every named pipe named")


def menu_with_sparse_music(tree, tmp, env):
    """The menu on the real clock, its music played for real: it comes up, in bounded
    memory, with the music in either container."""
    wrapper = os.path.join(SOURCES, "tests", "integration", "audio", "run_audio_tests.sh")
    script = os.path.join(tmp, "menu.txt")
    dump = os.path.join(tmp, "menu.json")
    with open(script, "w") as f:
        f.write(f"wait 1500\ndump {dump}\nquit\n")
    for name, (w64, size) in SPARSE_MUSIC.items():
        sparse_wave(music_path(os.path.join(tree, "Arabic")), w64, size)
        if os.path.exists(dump):
            os.remove(dump)
        command = ["bash", wrapper, "server", PROGRAM, "--content", tree, "--screen", "Frm_Main", "--script", script]
        with open(os.path.join(tmp, "stderr.txt"), "wb") as err:
            returncode, usage = run_bounded(command, env, tmp, err)
        with open(os.path.join(tmp, "stderr.txt"), "rb") as err:
            errors = err.read().decode(errors="replace")
        if returncode == 77:
            print("no PulseAudio: the sparse music was not played for real")
            return
        if returncode != 0:
            sys.stdout.write(errors[-3000:])
            fail(f"menu with {name} music: exit code {returncode}")
        with open(dump, encoding="utf-8") as f:
            shown = json.load(f)["displayed"]
        if shown != "Frm_Main":
            fail(f"menu with {name} music: {shown} on display")
        # The peak of every process of the run: the private sound server's counts as well.
        peak = usage.ru_maxrss // 1024
        print(f"menu with sparse {name} music: peak resident {peak} MB")
        if peak > MAX_RSS_MB:
            fail(f"menu with {name} music: {peak} MB resident, more than {MAX_RSS_MB} MB")


def visit(tmp, name, args, script, env, outside):
    """Runs the program with a script; fails on a bad or missing end or a file opened
    outside the tree. Returns its peak resident size in MB, or None when it has no such
    screen."""
    trace = os.path.join(tmp, f"{name}.trace")
    command = [PROGRAM] + args + ["--script", script]
    strace = shutil.which("strace")
    if strace:
        command = [strace, "-f", "-qq", "-e", "trace=open,openat,openat2", "-e", "status=successful",
                   "-o", trace] + command
    with open(os.path.join(tmp, "stderr.txt"), "wb") as err:
        returncode, usage = run_bounded(command, env, tmp, err)
    with open(os.path.join(tmp, "stderr.txt"), "rb") as err:
        errors = err.read().decode(errors="replace")
    if returncode is None:
        fail(f"{name}: still running after {RUN_TIMEOUT} s")
    if returncode != 0:
        sys.stdout.write(errors[-3000:])
        fail(f"{name}: exit code {returncode}")
    if f"no screen {name} in this program" in errors:
        return None
    if strace:
        with open(trace, encoding="utf-8", errors="replace") as f:
            opened = [line for line in f if outside in line]
        if opened:
            fail(f"{name} opened files outside the content tree:\n" + "".join(opened[:10]))
    peak = usage.ru_maxrss // 1024
    print(f"{name}: peak resident {peak} MB")
    if peak > MAX_RSS_MB:
        fail(f"{name}: {peak} MB resident, more than {MAX_RSS_MB} MB")
    return peak


def main():
    with tempfile.TemporaryDirectory(prefix="hostile-") as tmp:
        tmp = os.path.realpath(tmp)
        tree, outside = os.path.join(tmp, "course"), os.path.join(tmp, "outside")
        shutil.copytree(os.path.join(CONTENT, "Arabic"), os.path.join(tree, "Arabic"), symlinks=True)
        make = make_large_pictures if KIND == "pictures" else make_hostile
        make(os.path.join(tree, "Arabic"), outside)
        runtime = os.path.join(tmp, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime)
        env.pop("QT_LOGGING_RULES", None)
        script = os.path.join(tmp, "visit.txt")
        with open(script, "w") as f:
            f.write("wait 500\nwait-quiet\nquit\n")
        visited = 0
        for name in screens():
            args = ["--content", tree, "--clock", "virtual", "--screen", name]
            if visit(tmp, name, args, script, env, outside) is not None:
                visited += 1
        if visited < 30:
            fail(f"only {visited} screens visited")
        if KIND == "pictures":
            walk = os.path.join(tmp, "walk.txt")
            with open(walk, "w") as f:
                f.write(menu_walk(os.path.join(tree, "Arabic")))
            visit(tmp, "menu walk", ["--content", tree, "--clock", "virtual", "--screen", "Frm_Main"], walk, env, outside)
        else:
            check_content(tree, env, tmp)
            menu_with_sparse_music(tree, tmp, env)
        if not shutil.which("strace"):
            print("strace not found: opened files were not checked")
    print("ok")


if __name__ == "__main__":
    main()
