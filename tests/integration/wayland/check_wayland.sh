#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The course on a Wayland desktop, under a headless weston:
#   xwayland: with an X display beside Wayland, the course runs on it (the songs embed there);
#   wayland:  Wayland alone: on Wayland itself when Qt's Wayland support is installed,
#             otherwise one clear line and exit code 1, never Qt's abort;
#   none:     no display at all: the same line.
# Usage: check_wayland.sh xwayland|wayland|none PROGRAM MINI_TREE   (exit 77: no weston)
set -uo pipefail
mode=$1 program=$2 mini=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/course-wayland.XXXXXX")
chmod 700 "$work"
weston_pid=""
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL ($mode): $*"; exit 1; }

export XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
printf 'wait 6300\ndump menu.json\nquit\n' > "$work/menu.txt"

if [ "$mode" != none ]; then
  command -v weston >/dev/null || { echo "weston is not installed"; exit 77; }
  args=(--backend=headless-backend.so --socket=wayland-course --idle-time=0 --log="$work/weston.log")
  if [ "$mode" = xwayland ]; then
    command -v Xwayland >/dev/null || { echo "Xwayland is not installed"; exit 77; }
    mkdir -p -m 1777 /tmp/.X11-unix 2>/dev/null
    args+=(--xwayland)
  fi
  weston "${args[@]}" >/dev/null 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do
    [ -S "$work/wayland-course" ] && { [ "$mode" != xwayland ] || grep -q "xserver listening" "$work/weston.log"; } && break
    sleep 0.1
  done
  [ -S "$work/wayland-course" ] || fail "weston did not start"
  export WAYLAND_DISPLAY=wayland-course
  if [ "$mode" = xwayland ]; then
    display=$(grep -o "xserver listening on display :[0-9]*" "$work/weston.log" | grep -o ":[0-9]*$")
    [ -n "$display" ] || fail "XWayland did not start"
    export DISPLAY=$display
  fi
fi

(cd "$work" && timeout 120 "$program" --content "$mini" --clock virtual --script menu.txt) 2>"$work/err.txt"
code=$?
window_system() { python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(d["window"]["windowSystem"], d["displayed"])' "$1"; }

plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
expect=none
case $mode in
  xwayland) expect=xcb ;;
  wayland) ls "$plugins"/platforms/libqwayland* >/dev/null 2>&1 && expect=wayland ;;
esac

if [ "$expect" = none ]; then
  [ "$code" -eq 1 ] || fail "exit code $code, not 1"
  lines=$(grep -c . "$work/err.txt")
  grep -q "cannot open a window: it needs an X11 display" "$work/err.txt" && [ "$lines" -eq 1 ] \
    || fail "not one clear line: $(cat "$work/err.txt")"
else
  [ "$code" -eq 0 ] || fail "exit code $code: $(cat "$work/err.txt")"
  seen=$(window_system "$work/menu.json")
  [ "$seen" = "$expect Frm_Main" ] || fail "ran as '$seen', expected '$expect Frm_Main'"
fi
echo "ok ($mode: $expect)"
