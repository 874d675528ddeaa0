#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Desktop benchmark: the real course on the sample content under Xvfb, beside a bare Qt
window (bench_floor) as the floor.

Reports first paint, resident and proportional memory summed over the course's processes
(its songs' player and the web engine's helpers included), idle CPU per screen, press ->
painted times on first and later visits, and memory and CPU around a visit to the songs.
With --before DIR (the bin folder of another build) every course figure is measured for
that build too, in turns with this one, so both come from the same run.

    python3 bench/desktop_bench.py [--build build] [--before OTHER/bin] [--idle-seconds 5]

Needs Xvfb. Sound goes to the PulseAudio server of the environment when there is one.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time


# Screens with their own skin, opened directly with --screen for the idle figures.
IDLE_SCREENS = [
    "Frm_Main", "Frm_Hega", "Frm_word", "Frm_Month", "Frm_Eletgahat", "Frm_Famly", "Frm_Seasons",
    "Frm_elsla", "Frm_Computer", "Frm_dic", "Frm_Timer", "Frm_Addtion", "Frm_AdditionMin", "Frm_Tabel",
    "Frm_Shape", "Frm_Arrange", "frm_choisegamesgeneral", "Frm_TestWord", "Frm_GTest3Pic", "Frm_TestHega",
    "Frm_GTestHega", "frm_startup",
]
# Menu buttons pressed for the hand-over figures: first visits, then second visits. Only
# screens the program has: a button without its screen leaves the menu on display, and the
# following "ButExit" would end the program.
HANDOVER_BUTTONS = ["ButAlpha", "ButWord", "Butyear", "ButEetghat", "ButFamly", "ButFsol", "Butelsla", "Butcomputer", "ButDict"]


# --- processes -------------------------------------------------------------------------

def stat_fields(pid):
    with open(f"/proc/{pid}/stat") as f:
        text = f.read()
    return text[text.rindex(")") + 2:].split()


def process_tree(root):
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                parents[int(entry)] = int(stat_fields(entry)[1])
            except (OSError, ValueError, IndexError):
                pass
    tree, frontier = [root], [root]
    while frontier:
        children = [p for p, pp in parents.items() if pp in frontier]
        tree += children
        frontier = children
    return tree


def field_kb(path, name):
    try:
        with open(path) as f:
            for line in f:
                if line.startswith(name):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def memory_mb(root):
    """Resident and proportional memory of the whole process tree, and its size."""
    pids = process_tree(root)
    rss = sum(field_kb(f"/proc/{p}/status", "VmRSS:") for p in pids)
    pss = sum(field_kb(f"/proc/{p}/smaps_rollup", "Pss:") for p in pids)
    return rss / 1024, pss / 1024, len(pids)


def thread_run_ns(pids):
    """CPU time of every thread of `pids` so far, in nanoseconds, by (pid, tid). The
    scheduler's own count: /proc/PID/stat counts 10 ms ticks, a fifth of the idle target
    over five seconds."""
    times = {}
    for p in pids:
        try:
            tids = os.listdir(f"/proc/{p}/task")
        except OSError:
            continue
        for t in tids:
            try:
                with open(f"/proc/{p}/task/{t}/schedstat") as f:
                    times[(p, t)] = int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass
    return times


def idle_cpu_percent(root, seconds):
    """Share of one core used by the process tree over `seconds` (processes alive at the
    start). Threads are looked at every second, so one that ends in between (a pool's idle
    thread expiring) still counts up to its last second."""
    pids = process_tree(root)
    start = thread_run_ns(pids)
    last = dict(start)
    end = time.time() + seconds
    while True:
        left = end - time.time()
        if left <= 0:
            break
        time.sleep(min(1.0, left))
        last.update(thread_run_ns(pids))
    used = sum(ns - start.get(key, 0) for key, ns in last.items())
    return 100.0 * used / 1e9 / seconds


# --- runs ------------------------------------------------------------------------------

class Run:
    """One program under the bench's display; collects its course.bench lines."""

    def __init__(self, argv, env):
        self.lines = []
        self.cond = threading.Condition()
        self.start_ms = time.time() * 1000
        self.proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stderr:
            with self.cond:
                self.lines.append(line.strip())
                self.cond.notify_all()

    def wait_line(self, pattern, timeout=60, start=0):
        regex = re.compile(pattern)
        deadline = time.time() + timeout
        with self.cond:
            while True:
                for i in range(start, len(self.lines)):
                    m = regex.search(self.lines[i])
                    if m:
                        return m, i + 1
                left = deadline - time.time()
                if left <= 0 or self.proc.poll() is not None:
                    return None, len(self.lines)
                self.cond.wait(left)

    def first_paint_ms(self):
        m, _ = self.wait_line(r"first paint at (\d+)")
        return float(m.group(1)) - self.start_ms if m else float("nan")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


class Bench:
    def __init__(self, args):
        self.args = args
        self.tmp = tempfile.mkdtemp(prefix="course-bench-")
        self.cache = tempfile.mkdtemp(dir=self.tmp)
        self.display = self._start_xvfb()
        self.keepalive = None
        self.pulse = self._start_pulse()

    def _start_xvfb(self):
        for n in range(90, 140):
            if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
                self.xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                for _ in range(100):
                    if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                        return f":{n}"
                    time.sleep(0.05)
        sys.exit("cannot start Xvfb")

    def _start_pulse(self):
        """A sound server of the bench's own with a silent card, so that sound really plays."""
        if not shutil.which("pulseaudio"):
            return None
        runtime = tempfile.mkdtemp(dir=self.tmp)
        os.chmod(runtime, 0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        env.pop("PULSE_SERVER", None)
        subprocess.run(["pulseaudio", "-D", "-n", "--exit-idle-time=-1", "--use-pid-file=yes",
                        "-L", "module-native-protocol-unix", "-L", "module-null-sink sink_name=nullsink"],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if subprocess.run(["pactl", "info"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                subprocess.run(["pactl", "set-default-sink", "nullsink"], env=env, stdout=subprocess.DEVNULL)
                # An idle null sink runs two seconds ahead and does not rewind for a new
                # stream, so sounds would start late; a silent low-latency stream keeps it as
                # prompt as a sound card.
                self.keepalive = subprocess.Popen(
                    ["pacat", "--playback", "--raw", "--rate=8000", "--channels=1", "--format=s16le",
                     "--latency-msec=40", "--stream-name=keepalive", "/dev/zero"],
                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                return runtime
            time.sleep(0.1)
        return None

    def env(self, fresh_cache=False):
        env = dict(os.environ)
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", QT_LOGGING_RULES="course.bench.info=true")
        # Earlier builds kept their first screen's pictures decoded in the cache folder: the
        # bench's own, shared by every run like a user's, or an empty one for a first start.
        env["XDG_CACHE_HOME"] = tempfile.mkdtemp(dir=self.tmp) if fresh_cache else self.cache
        # Its own runtime folder: the course allows one copy per user and keeps its lock there.
        runtime = tempfile.mkdtemp(dir=self.tmp)
        os.chmod(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime
        if self.pulse:
            env["PULSE_SERVER"] = f"unix:{self.pulse}/pulse/native"
        return env

    def course(self, bindir, *extra, script=None, fresh_cache=False):
        argv = [os.path.join(bindir, "arabic-course"), "--content", self.args.content, *extra]
        if script is not None:
            path = os.path.join(tempfile.mkdtemp(dir=self.tmp), "script.txt")
            with open(path, "w") as f:
                f.write(script)
            argv += ["--script", path]
        return Run(argv, self.env(fresh_cache))

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait()
        if self.keepalive:
            self.keepalive.terminate()
            self.keepalive.wait()
        if self.pulse:
            try:
                with open(os.path.join(self.pulse, "pulse", "pid")) as f:
                    os.kill(int(f.read().strip()), 15)
            except (OSError, ValueError):
                pass
        shutil.rmtree(self.tmp, ignore_errors=True)


def measure_start(bench, run_factory, settle):
    run = run_factory()
    try:
        paint = run.first_paint_ms()
        time.sleep(settle)
        rss, pss, n = memory_mb(run.proc.pid)
        cpu = idle_cpu_percent(run.proc.pid, bench.args.idle_seconds)
        return {"paint": paint, "rss": rss, "pss": pss, "procs": n, "cpu": cpu}
    finally:
        run.stop()


def first_paints(run_factories, runs):
    """First paint of each program over `runs` starts taken in turns, so that every program
    meets the machine in the same moods: (median, lowest) per program, in milliseconds."""
    paints = [[] for _ in run_factories]
    for _ in range(runs):
        for i, factory in enumerate(run_factories):
            run = factory()
            try:
                paints[i].append(run.first_paint_ms())
            finally:
                run.stop()
    return [(statistics.median(p), min(p)) for p in paints]


def idle_after_paint(bench, run_factory):
    """Idle CPU of a run, measured once it has painted and settled for 3 s; None when the
    screen asked for is not part of the program."""
    run = run_factory()
    try:
        run.first_paint_ms()
        if any("in this program" in line for line in run.lines):
            return None
        time.sleep(3)
        return idle_cpu_percent(run.proc.pid, bench.args.idle_seconds)
    finally:
        run.stop()


def handovers(bench, bindir):
    # The pointer rests on a button for a moment before the click, as a child's does.
    script = "wait 2500\n"
    for b in HANDOVER_BUTTONS * 2:
        # A lesson's way back waits for its introduction to end: let the narration finish.
        script += (f"hover {b}\nwait 300\npress {b}\nwait 500\nwait-quiet\n"
                   "hover ButExit\nwait 300\npress ButExit\nwait 500\nwait-quiet\nwait 1000\n")
    script += "quit\n"
    run = bench.course(bindir, "--screen", "Frm_Main", script=script)
    try:
        run.proc.wait(timeout=60 + 30 * 2 * len(HANDOVER_BUTTONS))
    except subprocess.TimeoutExpired:
        pass
    run.stop()
    cold, warm, seen = [], [], set()
    for line in run.lines:
        m = re.search(r"hand-over (\S+) -> (\S+) ([\d.]+) ms", line)
        if not m or m.group(1) != "Frm_Main":
            continue
        (warm if m.group(2) in seen else cold).append(float(m.group(3)))
        seen.add(m.group(2))
    return cold, warm


def songs_visit(bench, bindir, words_first=False):
    """With words_first, the "before" figures are taken after a visit to the dictionary,
    so that what a first visit to any screen leaves (its caches, the text stack when the
    menu has not loaded it yet) is there before, and what stays after is the songs' own."""
    # The press comes once the figures before the visit are taken (2 s, then the idle
    # sample), with a margin.
    before_ms = int((2 + bench.args.idle_seconds + 2) * 1000)
    words = "wait 1500\npress ButDict\nwait 4000\npress ButExit\n" if words_first else ""
    script = f"{words}wait {before_ms}\npress ButSet\nwait 10000\npress ButExit\nwait 600000\n"
    run = bench.course(bindir, "--screen", "Frm_Main", script=script)
    out = {}
    try:
        run.first_paint_ms()
        i = 0
        if words_first:
            _, i = run.wait_line(r"hand-over Frm_\w+ -> Frm_Main", timeout=30)
        time.sleep(2)
        out["before"] = memory_mb(run.proc.pid) + (idle_cpu_percent(run.proc.pid, bench.args.idle_seconds),)
        m, i = run.wait_line(r"hand-over Frm_Main -> Frm_Set", timeout=30, start=i)
        time.sleep(6)
        out["during"] = memory_mb(run.proc.pid) + (float("nan"),)
        m, i = run.wait_line(r"hand-over Frm_Set -> Frm_Main", timeout=30, start=i)
        time.sleep(5)
        out["after"] = memory_mb(run.proc.pid) + (idle_cpu_percent(run.proc.pid, bench.args.idle_seconds),)
    finally:
        run.stop()
    return out


def fmt(v, unit=""):
    return "-" if v is None or v != v else f"{v:.1f}{unit}"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(here, "..", "build"))
    p.add_argument("--before", help="bin folder of the build to compare with")
    p.add_argument("--content", help="content folder (default: BUILD/bin)")
    p.add_argument("--idle-seconds", type=float, default=5)
    p.add_argument("--start-runs", type=int, default=15, help="starts per program for the first-paint figures")
    p.add_argument("--only", help="comma-separated parts: start,idle,handover,songs")
    args = p.parse_args()
    after = os.path.abspath(os.path.join(args.build, "bin"))
    args.content = args.content or after
    builds = [("after", after)] + ([("before", os.path.abspath(args.before))] if args.before else [])
    parts = set((args.only or "start,idle,handover,songs").split(","))
    bench = Bench(args)
    floor = lambda: Run([os.path.join(after, "bench_floor")], bench.env())
    try:
        if "start" in parts:
            print(f"== start: first paint after exec (median and lowest of {args.start_runs} starts in turns;"
                  " x floor from the medians); memory and idle CPU 4 s after one start")
            print(f"{'':28}{'paint ms':>10}{'lowest':>8}{'x floor':>8}{'RSS MB':>9}{'PSS MB':>9}{'procs':>7}{'CPU %':>8}")
            rows = [("floor: bare Qt window", floor)]
            for name, bindir in builds:
                rows.append((f"{name}: menu", lambda b=bindir: bench.course(b, "--screen", "Frm_Main")))
                rows.append((f"{name}: plain start (splash)", lambda b=bindir: bench.course(b)))
                rows.append((f"{name}: menu, first start", lambda b=bindir: bench.course(b, "--screen", "Frm_Main", fresh_cache=True)))
            # One start of each that lasts: what a start keeps for the next is written by then.
            measured = [measure_start(bench, factory, 4) for _, factory in rows]
            paints = first_paints([factory for _, factory in rows], args.start_runs)
            for (label, factory), (median, lowest), r in zip(rows, paints, measured):
                print(f"{label:28}{median:>10.1f}{lowest:>8.1f}{median / paints[0][0]:>8.2f}"
                      f"{fmt(r['rss']):>9}{fmt(r['pss']):>9}{r['procs']:>7}{r['cpu']:>8.2f}")
            sys.stdout.flush()
        if "idle" in parts:
            print(f"== idle CPU per screen, % of a core over {args.idle_seconds:g} s (floor {idle_after_paint(bench, floor):.2f});"
                  " the course with sound, and with --mute")
            cases = [(s, None) for s in IDLE_SCREENS] + [("Frm_Hega+slideshow", "wait 1000\nclick AniGIF6\n")]
            for screen, script in cases:
                cells = []
                for (name, bindir), mute in [(b, m) for b in builds for m in ((), ("--mute",))]:
                    name = name + (" mute" if mute else "")
                    screen_run = lambda b=bindir, m=mute: bench.course(b, "--screen", screen.split("+")[0], *m, script=script)
                    cpu = idle_after_paint(bench, screen_run)
                    cells.append(f"{name} " + ("(not in this program)" if cpu is None else f"{cpu:6.2f}"))
                print(f"  {screen:26} " + "   ".join(cells))
                sys.stdout.flush()
        if "handover" in parts:
            print("== press -> next screen painted, ms (menu -> screen)")
            for name, bindir in builds:
                cold, warm = handovers(bench, bindir)
                print(f"  {name}: first visits " + " ".join(fmt(v) for v in cold) + (f" (max {max(cold):.1f})" if cold else ""))
                print(f"  {name}: later visits " + " ".join(fmt(v) for v in warm) + (f" (max {max(warm):.1f})" if warm else ""))
                sys.stdout.flush()
        if "songs" in parts:
            print("== a visit to the songs: RSS MB, PSS MB, processes, idle CPU % (menu)")
            for (name, bindir), words_first in [(b, w) for b in builds for w in (False, True)]:
                out = songs_visit(bench, bindir, words_first)
                label = name + (" (the dictionary visited first)" if words_first else "")
                for when in ("before", "during", "after"):
                    if when in out:
                        rss, pss, n, cpu = out[when]
                        print(f"  {label} {when:7} {rss:7.1f} {pss:7.1f} {n:4d} {fmt(cpu):>6}")
                sys.stdout.flush()
    finally:
        bench.close()


if __name__ == "__main__":
    main()
