# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the installed course in a clean Debian root, as a child would, and checks what a
person would see and hear: the start (splash, intro film, menu), the film's pictures and
sound, a lesson's narration, and a song's pictures and sound inside the movie area.

usage: check_installed.py --root ROOT --work DIR --display :N --pulse SOCKET --uid UID

The course runs inside ROOT as an ordinary user (bubblewrap, no capability), on the X
display and the PulseAudio server of the host, whose sockets are the only things shared
into the root: nothing the checks use is installed in it. Pictures are grabbed from the X
screen with ffmpeg; sound is recorded per stream from the server, so the menu's music,
which goes on under everything, is never taken for the narration or the song.

Every phase of the run is known from the course's own dumps, written four times a second
by its driver script: a stream belongs to the screen on display when it started, a grab to
the screen on display before and after it. Waits only give each phase time to happen; no
check depends on how long anything took.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import threading
import time

TICK_MS = 250
# Narration, film and songs are made loud; a stream that plays nothing measures -inf.
MIN_PEAK_DB = -30.0
MIN_RMS_DB = -50.0

args = None
results = []


def note(ok, what, detail=""):
    results.append(ok)
    print(("ok:     " if ok else "FAILED: ") + what + (f" ({detail})" if detail else ""), flush=True)


# --- the driver script: dumps on a steady tick, the presses between them

def build_script(path):
    lines, names = [], []

    def ticks(ms):
        for _ in range(ms // TICK_MS):
            name = f"d{len(names) + 1:04d}.json"
            names.append(name)
            lines.extend([f"dump {name}", f"wait {TICK_MS}"])

    ticks(26000)  # the splash (6 s), the intro film (10 s) and the menu
    lines.append("press ButAlpha")  # the alphabet lesson speaks its introduction
    ticks(9000)
    lines.append("press ButExit")
    ticks(2000)
    lines.append("press ButSet")  # the songs: the first one starts at once
    ticks(18000)
    lines.append("press ButExit")
    ticks(2000)
    lines.append("quit")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return names


# --- sound: every stream the server gets is recorded on its own

class Streams(threading.Thread):
    def __init__(self, folder):
        super().__init__(daemon=True)
        self.folder = folder
        self.env = dict(os.environ, PULSE_SERVER="unix:" + args.pulse)
        self.found = {}  # index -> {"start": host time, "binary": ..., "raw": file}
        self.recorders = []
        self.events = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                       text=True, env=self.env)

    def run(self):
        for line in self.events.stdout:
            m = re.match(r"Event 'new' on sink-input #(\d+)", line)
            if m:
                self.record(int(m.group(1)), time.monotonic())

    def record(self, index, start):
        listing = subprocess.run(["pactl", "-f", "json", "list", "sink-inputs"], capture_output=True,
                                 text=True, env=self.env).stdout
        props = next((s["properties"] for s in json.loads(listing or "[]") if s["index"] == index), None)
        if props is None:
            return  # gone before it could be heard
        raw = os.path.join(self.folder, f"stream-{index}.raw")
        out = open(raw, "wb")
        self.recorders.append(subprocess.Popen(
            ["parec", f"--monitor-stream={index}", "--raw", "--format=s16le", "--rate=44100", "--channels=2"],
            stdout=out, stderr=subprocess.DEVNULL, env=self.env))
        out.close()
        self.found[index] = {"start": start, "binary": props.get("application.process.binary", "?"), "raw": raw}

    def stop(self):
        self.events.terminate()
        for r in self.recorders:
            if r.poll() is None:
                r.terminate()
            r.wait(timeout=10)


def level(raw):
    """(peak, RMS) in dB of full scale; -inf for silence or nothing recorded."""
    if os.path.getsize(raw) < 4:
        return float("-inf"), float("-inf")
    wav = raw[:-4] + ".wav"
    subprocess.run(["sox", "-t", "raw", "-r", "44100", "-e", "signed-integer", "-b", "16", "-c", "2", raw, wav],
                   check=True)
    stats = subprocess.run(["sox", wav, "-n", "stats"], capture_output=True, text=True).stderr

    def field(name):
        m = re.search(rf"^{name}\s+(\S+)", stats, re.M)
        try:
            return float(m.group(1)) if m else float("-inf")
        except ValueError:
            return float("-inf")
    return field("Pk lev dB"), field("RMS lev dB")


# --- pictures: grabs of the X screen

def course_window():
    """Where the course's top-level window is on the screen: (x, y, width, height)."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          env=dict(os.environ, DISPLAY=args.display)).stdout
    best = None
    for m in re.finditer(r'\("arabic-course" "arabic-course"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)', tree):
        w, h, x, y = map(int, m.groups())
        if best is None or w * h > best[2] * best[3]:
            best = (x, y, w, h)
    return best


def area_on_screen(window, geometry):
    """A widget's rectangle (twips on the 12000 x 9000 design screen) in screen pixels."""
    x, y, w, h = window
    sx, sy = w / 12000, h / 9000
    left, top, width, height = geometry
    return x + round(left * sx), y + round(top * sy), max(1, round(width * sx)), max(1, round(height * sy))


def grab(area, png):
    x, y, w, h = area
    proc = subprocess.run(["ffmpeg", "-loglevel", "error", "-f", "x11grab", "-draw_mouse", "0", "-video_size",
                           f"{w}x{h}", "-i", f"{args.display}+{x},{y}", "-frames:v", "1", "-f", "rawvideo",
                           "-pix_fmt", "rgb24", "pipe:1", "-frames:v", "1", "-y", png],
                          capture_output=True, timeout=60)
    return proc.stdout if len(proc.stdout) == w * h * 3 else None


def pixels(raw, step=3):
    return [raw[i:i + 3] for i in range(0, len(raw) - 2, 3 * step)]


def is_picture(raw):
    """Not one flat colour (black, or the curtain the movie area shows before a song)."""
    px = pixels(raw)
    counts = {}
    for p in px:
        counts[p] = counts.get(p, 0) + 1
    return len(counts) >= 16 and max(counts.values()) < 0.97 * len(px)


def differ(a, b):
    changed = sum(1 for p, q in zip(pixels(a), pixels(b)) if max(abs(p[i] - q[i]) for i in range(3)) > 24)
    return changed >= 0.005 * len(pixels(a))


# --- the run

def run_course(folder, names):
    env_args = ["--setenv", "HOME", "/home/child", "--setenv", "USER", "child", "--setenv", "LANG", "C.UTF-8",
                "--setenv", "PATH", "/usr/bin:/bin", "--setenv", "DISPLAY", args.display,
                "--setenv", "PULSE_SERVER", "unix:/run/course-pulse/native",
                "--setenv", "XDG_RUNTIME_DIR", "/tmp/runtime",
                # The course's warnings, and what the songs' player says, go to the log.
                "--setenv", "QT_LOGGING_RULES", "course.*.warning=true;course.songs.debug=true"]
    for extra in args.env:
        name, _, value = extra.partition("=")
        env_args += ["--setenv", name, value]
    x_socket = f"/tmp/.X11-unix/X{args.display.lstrip(':')}"
    command = ["setpriv", f"--reuid={args.uid}", f"--regid={args.uid}", "--clear-groups",
               "bwrap", "--bind", args.root, "/", "--proc", "/proc", "--dev", "/dev", "--tmpfs", "/dev/shm",
               "--ro-bind", "/sys", "/sys", "--tmpfs", "/tmp", "--tmpfs", "/run",
               "--ro-bind", x_socket, x_socket, "--ro-bind", os.path.dirname(args.pulse), "/run/course-pulse",
               "--bind", folder, "/tmp/check", "--chdir", "/tmp/check",
               "--unshare-pid", "--die-with-parent", "--new-session", "--clearenv", *env_args,
               "sh", "-c", "mkdir -m 700 /tmp/runtime && exec arabic-course --script /tmp/check/course.txt"]
    log = open(os.path.join(args.work, "course.log"), "wb")
    course = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)

    timeline = []  # (host time, screen on display), one for each dump
    grabs = []  # (host times it began and ended, screen it was meant for, RGB pixels, PNG file)
    next_grab = {"Frm_video": None, "Frm_Set": None}
    window = None
    for name in names:
        path = os.path.join(folder, name)
        dump = None
        # A dump is due every tick; a course that hangs for half a minute is given up on.
        deadline = time.monotonic() + 30
        while dump is None:
            if (course.poll() is not None and not os.path.exists(path)) or time.monotonic() > deadline:
                break
            try:
                with open(path, encoding="utf-8") as f:
                    dump = json.load(f)
            except (OSError, ValueError):
                time.sleep(0.05)
        if dump is None:
            break
        now = time.monotonic()
        shown = dump.get("displayed")
        timeline.append((now, shown))
        if window is None:
            window = course_window()
        # While the film or the songs are on display, the film area or the movie area is
        # grabbed once a second, from two seconds in: the film's first moments, when its
        # player starts, and the songs' player's start are left alone.
        for screen, widget, first_after in (("Frm_video", "MediaPlayer1", 2.0), ("Frm_Set", "ShockwaveFlash1", 2.0)):
            if shown != screen or window is None:
                continue
            geometry = next((w["geometry"] for w in dump["widgets"] if w["name"] == widget), None)
            if geometry is None:
                continue
            if next_grab[screen] is None:
                next_grab[screen] = now + first_after
            if now >= next_grab[screen]:
                png = os.path.join(args.work, f"grab-{screen}-{len(grabs) + 1:02d}.png")
                began = time.monotonic()
                raw = grab(area_on_screen(window, geometry), png)
                grabs.append(((began, time.monotonic()), screen, raw, png))
                next_grab[screen] = time.monotonic() + 1.0
    try:
        code = course.wait(timeout=60)
    except subprocess.TimeoutExpired:
        course.kill()
        code = course.wait()
    log.close()
    return code, timeline, grabs


def screen_at(timeline, t, after=True):
    """The screen on display at host time t: the first dump after it (a screen starts its
    sound once it shows), or with after=False the last dump before it."""
    if after:
        return next((s for when, s in timeline if when >= t), None)
    return next((s for when, s in reversed(timeline) if when <= t), None)


def main():
    global args
    parser = argparse.ArgumentParser()
    for option in ("--root", "--work", "--display", "--pulse", "--uid"):
        parser.add_argument(option, required=True)
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="more environment for the course (e.g. GST_DEBUG=3 to look into a failure)")
    args = parser.parse_args()

    folder = os.path.join(args.work, "run")
    os.makedirs(folder, exist_ok=True)
    os.chown(folder, int(args.uid), int(args.uid))
    names = build_script(os.path.join(folder, "course.txt"))

    streams = Streams(args.work)
    streams.start()
    code, timeline, grabs = run_course(folder, names)
    time.sleep(0.5)
    streams.stop()

    order = []
    for _, shown in timeline:
        if shown and (not order or order[-1] != shown):
            order.append(shown)
    print("screens on display:", " -> ".join(order))

    # The normal start: the splash, the film, then the menu.
    starts = [s for s in order if s in ("frm_startup", "Frm_video", "Frm_Main")]
    note(starts[:3] == ["frm_startup", "Frm_video", "Frm_Main"], "the splash, the intro film, then the menu",
         " -> ".join(starts[:3]) or "no screen")

    # Pictures: a grab counts for its screen when the dumps before and after it agree.
    def frames(screen):
        return [(raw, png) for (began, ended), meant, raw, png in grabs
                if meant == screen and raw
                and screen_at(timeline, began, after=False) == screen == screen_at(timeline, ended)]

    for screen, what in (("Frm_video", "the intro film shows moving pictures"),
                         ("Frm_Set", "the song shows moving pictures in the movie area")):
        shot = frames(screen)
        pictures = [(raw, png) for raw, png in shot if is_picture(raw)]
        moving = any(differ(a[0], b[0]) for a, b in zip(pictures, pictures[1:]))
        detail = f"{len(shot)} grabs, {len(pictures)} not one flat colour" + ("" if moving else ", none changing")
        note(len(pictures) >= 2 and moving, what, detail)

    # Sound: each stream's level, by the screen it started on (and the program playing it).
    heard = []
    for index, s in sorted(streams.found.items()):
        peak, rms = level(s["raw"])
        shown = screen_at(timeline, s["start"])
        heard.append((shown, s["binary"], peak, rms))
        print(f"stream {index}: {s['binary']} on {shown}: peak {peak:.1f} dB, RMS {rms:.1f} dB")

    def loud(screen, binary):
        return any(shown == screen and b == binary and peak >= MIN_PEAK_DB and rms >= MIN_RMS_DB
                   for shown, b, peak, rms in heard)

    note(loud("Frm_video", "arabic-course"), "the intro film's sound reaches the sound server")
    note(loud("Frm_Hega", "arabic-course"), "the alphabet lesson's narration reaches the sound server")
    note(loud("Frm_Set", "arabic-course-songs"), "the song's sound reaches the sound server (songs' player)")
    note(code == 0, "the course ran its script and ended cleanly", f"exit code {code}")

    failed = results.count(False)
    if failed:
        print(f"course log ({os.path.join(args.work, 'course.log')}), last lines:")
        with open(os.path.join(args.work, "course.log"), errors="replace") as f:
            for line in f.readlines()[-25:]:
                print("  " + line.rstrip())
    print(f"installed: {results.count(True)} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
