#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a family gets: builds and checks the Debian package (scripts/check-package.sh),
# installs it with apt into a clean Debian 12 root, as a family's apt would (Depends from
# the mirror; no Recommends, so that Depends alone must give a working course), and plays
# the installed course there as an ordinary user on a virtual screen and a sound server
# with a silent sink, both run on this machine: tests/installed/check_installed.py checks
# the start, the intro film's pictures and sound, a narration and a song.
#
# The root holds only the package and what it pulls in: the screen, the sound server and
# every checking tool stay outside, only their sockets are shared in.
#
# usage: scripts/check-installed.sh [--no-build] [--keep]
#   --no-build  package the build folder as it is (already built)
#   --keep      keep the work folder (root, grabs, recordings, logs) for a look
# As root, on Debian 12. The root with the package's dependencies is kept in
# $COURSE_CI_CACHE (default /var/cache/arabic-course-ci) for a week, under a name made of
# the suite, the mirror and the package's Depends; the package is installed into a fresh
# copy of it every run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
cache="${COURSE_CI_CACHE:-/var/cache/arabic-course-ci}"
suite=bookworm
child_uid=4242
package_args=() keep=0
for arg in "$@"; do
  case "$arg" in
    --no-build) package_args+=(--no-build) ;;
    --keep) keep=1 ;;
    *) echo "usage: $0 [--no-build] [--keep]" >&2; exit 2 ;;
  esac
done
[ "$(id -u)" -eq 0 ] || { echo "$0: run as root (it builds and enters a Debian root)" >&2; exit 2; }
# The rest runs in a mount namespace of its own, so that the root's memory-backed folder
# goes with it however the script ends.
if [ -z "${COURSE_CHECK_NAMESPACE:-}" ]; then
  COURSE_CHECK_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
started=$SECONDS
stamp() { echo "[$((SECONDS - started)) s] $*"; }

# The checking tools, on this machine only.
need=()
for p in mmdebstrap bubblewrap xvfb x11-utils pulseaudio pulseaudio-utils ffmpeg sox python3 util-linux; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if ((${#need[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

fail=0
stamp "building and checking the package"
bash "$here/scripts/check-package.sh" "${package_args[@]}" || fail=1
deb="$(ls "$build"/arabic-course_*.deb 2>/dev/null || true)"
[ -f "$deb" ] || { echo "no package was built"; exit 1; }

work="$(mktemp -d /var/tmp/arabic-course-installed.XXXXXX)"
# In memory unless it is to be kept: a root unpacked, installed into and removed on a disk
# that builds share costs a minute more.
((keep)) || mount -t tmpfs -o size=8g course-check "$work"
chmod 755 "$work"
xvfb_pid="" pulse_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  if [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null; then
    for _ in $(seq 50); do kill -0 "$pulse_pid" 2>/dev/null || break; sleep 0.1; done
  fi
  if ((keep)); then echo "work folder kept: $work"; else umount -l "$work"; rmdir "$work"; fi
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# --- the clean root with the package's dependencies, from the cache or made anew
mkdir -p "$cache"
sources=/etc/apt/sources.list.d/debian.sources
[ -f "$sources" ] || sources=""   # mmdebstrap's default mirror then
deps="$(dpkg-deb --field "$deb" Pre-Depends Depends)"
key="$( { echo "format 1"; echo "$suite $(dpkg --print-architecture)"; [ -n "$sources" ] && cat "$sources"; echo "$deps"; } \
        | sha256sum | cut -c1-16)"
base="$cache/$suite-$key.tar"
(
  flock 9
  # A week at most: the mirror moves on (security updates) and a family gets what it has.
  if [ -f "$base" ] && [ -n "$(find "$base" -mtime +6)" ]; then rm -f "$base"; fi
  if [ ! -f "$base" ]; then
    stamp "making a $suite root with the package's dependencies (kept in $cache)"
    rm -rf "$cache/$suite"-*.tar "$cache"/partial-*.tar
    partial="$cache/partial-$key.tar"   # mmdebstrap writes a tarball for a .tar name
    # apt brings in the dependencies of the package itself; the package then goes again,
    # so that every run installs its own package into a copy of this root.
    name="$(basename "$deb")"
    mmdebstrap --quiet --variant=apt --mode=root \
      --customize-hook="copy-in $deb /tmp" \
      --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/$name" \
      --customize-hook='chroot "$1" dpkg --purge arabic-course' \
      --customize-hook="rm -f \"\$1\"/tmp/$name" \
      "$suite" "$partial" ${sources:+"$sources"} >"$work/mmdebstrap.log" 2>&1 \
      || { tail -30 "$work/mmdebstrap.log"; exit 1; }
    mv "$partial" "$base"
  fi
) 9>"$cache/lock"

stamp "installing $(basename "$deb") into a fresh copy of the root"
root="$work/root"
mkdir "$root"
tar -xf "$base" -C "$root"
cp "$deb" "$root/tmp/"
# apt as root inside the root: its own /proc, /dev and the machine's name server.
bwrap --bind "$root" / --proc /proc --dev /dev --ro-bind /etc/resolv.conf /etc/resolv.conf \
  --unshare-pid --die-with-parent --cap-add ALL --clearenv \
  --setenv PATH /usr/sbin:/usr/bin:/sbin:/bin --setenv DEBIAN_FRONTEND noninteractive \
  sh -c "apt-get update -qq && apt-get install -y -q --no-install-recommends /tmp/$(basename "$deb")" \
  >"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log"; echo "apt could not install the package"; exit 1; }
rm -f "$root/tmp/$(basename "$deb")"
grep -E '^[0-9]+ upgraded' "$work/apt.log" || true
echo "child:x:$child_uid:$child_uid:Child:/home/child:/bin/sh" >>"$root/etc/passwd"
echo "child:x:$child_uid:" >>"$root/etc/group"
install -d -o "$child_uid" -g "$child_uid" -m 755 "$root/home/child"

# --- the screen and the sound server, on this machine
display=""
for n in $(seq 90 140); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -ac -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
mkdir -m 700 "$work/pulse-home"
mkdir -m 755 "$work/pulse"
# The server's own files stay in pulse-home; only the socket's folder is shared in, and
# anyone may connect (the child's user has no cookie of this server).
HOME="$work/pulse-home" XDG_RUNTIME_DIR="$work/pulse-home" XDG_CONFIG_HOME="$work/pulse-home" \
  pulseaudio -D -n --exit-idle-time=-1 --use-pid-file=yes --log-target="file:$work/pulse.log" \
  -L "module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
  -L "module-null-sink sink_name=course"
for _ in $(seq 100); do
  [ -S "/tmp/.X11-unix/X$display" ] && PULSE_SERVER="unix:$work/pulse/native" pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pulse_pid="$(cat "$work/pulse-home/pulse/pid" 2>/dev/null || true)"
PULSE_SERVER="unix:$work/pulse/native" pactl info >/dev/null || { echo "the sound server did not start"; exit 1; }
[ -S "/tmp/.X11-unix/X$display" ] || { echo "the virtual screen did not start"; exit 1; }

stamp "playing the installed course"
python3 "$here/tests/installed/check_installed.py" --root "$root" --work "$work" --display ":$display" \
  --pulse "$work/pulse/native" --uid "$child_uid" || fail=1
stamp "done"
((fail == 0)) && echo "installed package ok" || { echo "installed package check FAILED"; exit 1; }
