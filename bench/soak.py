#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A soak run: random presses, clicks, drags and keys into the course for a given time.

usage: soak.py [--minutes M] [--clock virtual|real] [--program build/bin/arabic-course]
               [--content DIR] [--seed S] [--sound]

One course process takes a script of `monkey` blocks (docs/script-driver.md) and writes a
dump after each block. Every two seconds the process is sampled: resident memory, threads,
open descriptors. A crash (a signal, an unexpected exit code) or a hang (no dump for a
minute, or the virtual clock not moving) is reported, and a fresh process takes over
until the time is up. Not a test: nothing here passes or fails, it reports.

With --clock virtual the course runs on its simulated clock (silent, as fast as it can);
with --clock real it runs in real time, muted unless --sound is given (then it plays to
whatever sound server the environment names).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
INPUTS_PER_BLOCK = 200


def sample(pid):
    """Resident and peak memory (MB), threads, descriptors of a live process, or None."""
    try:
        status = {}
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                key, _, value = line.partition(":")
                status[key] = value.strip()
        fds = len(os.listdir(f"/proc/{pid}/fd"))
    except (FileNotFoundError, ProcessLookupError, PermissionError):
        return None
    kb = lambda k: int(status.get(k, "0 kB").split()[0])
    return {"rss": kb("VmRSS") / 1024, "hwm": kb("VmHWM") / 1024, "threads": int(status.get("Threads", 0)),
            "fds": fds}


def script_for(blocks, seed):
    lines = ["wait 6500"]  # the splash and the film
    for b in range(blocks):
        lines += [f"monkey {INPUTS_PER_BLOCK} {seed + b}", f"dump block-{b}.json"]
    return "\n".join(lines + ["quit"]) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--minutes", type=float, default=20)
    ap.add_argument("--clock", choices=["virtual", "real"], default="virtual")
    ap.add_argument("--program", default=os.path.join(HERE, "..", "build", "bin", "arabic-course"))
    ap.add_argument("--content", default="")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--sound", action="store_true")
    args = ap.parse_args()

    work = tempfile.mkdtemp(prefix="course-soak-")
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CACHE_HOME=os.path.join(work, "cache"))
    # The course gets a runtime folder of its own (its lock, its recording): the sound
    # server stays where the environment had it.
    server = os.path.join(os.environ.get("XDG_RUNTIME_DIR", "/nonexistent"), "pulse", "native")
    if args.sound and "PULSE_SERVER" not in env and os.path.exists(server):
        env["PULSE_SERVER"] = "unix:" + server
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env.pop("QT_LOGGING_RULES", None)

    deadline = time.monotonic() + args.minutes * 60
    # Real time: a block takes about INPUTS_PER_BLOCK * 0.2 s; virtual: far less.
    blocks = int(args.minutes * 60 / (INPUTS_PER_BLOCK * 0.2)) + 2 if args.clock == "real" else 100000
    seed = args.seed
    crashes, hangs, runs, inputs = [], [], 0, 0
    rows = []
    started = time.monotonic()
    while time.monotonic() < deadline:
        run_dir = os.path.join(work, f"run-{runs}")
        os.mkdir(run_dir)
        with open(os.path.join(run_dir, "soak.txt"), "w") as f:
            f.write(script_for(blocks, seed))
        cmd = [args.program, "--script", "soak.txt"]
        if args.content:
            cmd += ["--content", args.content]
        if args.clock == "virtual":
            cmd += ["--clock", "virtual"]
        elif not args.sound:
            cmd += ["--mute"]
        proc = subprocess.Popen(cmd, cwd=run_dir, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        runs += 1
        last_block, last_progress, last_row = -1, time.monotonic(), 0.0
        ended_by_us = False
        while proc.poll() is None:
            time.sleep(2)
            now = time.monotonic()
            while os.path.exists(os.path.join(run_dir, f"block-{last_block + 1}.json")):
                last_block += 1
                last_progress = now
            s = sample(proc.pid)
            if s and now - last_row >= 60:
                last_row = now
                rows.append((now - started, runs, inputs + (last_block + 1) * INPUTS_PER_BLOCK, s))
                print(f"{(now - started) / 60:6.1f} min  run {runs}  inputs {rows[-1][2]:8d}  rss {s['rss']:6.1f} MB  "
                      f"peak {s['hwm']:6.1f} MB  threads {s['threads']:3d}  fds {s['fds']:4d}", flush=True)
            if now - last_progress > 60:
                hangs.append((now - started, runs, last_block))
                print(f"HANG: run {runs} made no progress for a minute after block {last_block}", flush=True)
                proc.kill()
                ended_by_us = True
                break
            if now >= deadline:
                proc.terminate()
                ended_by_us = True
                break
        code = proc.wait()
        inputs += (last_block + 1) * INPUTS_PER_BLOCK
        if not ended_by_us and code not in (0, 3):
            crashes.append((time.monotonic() - started, runs, code))
            print(f"CRASH: run {runs} ended with {code} after block {last_block}", flush=True)
        seed += blocks
    print(f"\n{args.clock} clock, {args.minutes:g} min: {runs} runs, {inputs} random inputs, "
          f"{len(crashes)} crashes, {len(hangs)} hangs")
    if rows:
        first, last = rows[0][3], rows[-1][3]
        print(f"from the first sample to the end: rss {first['rss']:.1f} -> {last['rss']:.1f} MB, threads "
              f"{first['threads']} -> {last['threads']}, fds {first['fds']} -> {last['fds']}, "
              f"peak {max(r[3]['hwm'] for r in rows):.1f} MB")
    shutil.rmtree(work, ignore_errors=True)
    return 1 if crashes or hangs else 0


if __name__ == "__main__":
    sys.exit(main())
