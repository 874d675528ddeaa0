#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack and inspects it: the files a desktop expects
# (program, private library, course, launcher entry, icons, AppStream metainfo), the
# launcher entry and metainfo validated, every library found, and the unpacked program
# started on its own sample course with no display for the tools and offscreen for the
# window; every ELF file's libraries found as the loader will find them once installed;
# the binaries stripped; lintian without errors. With --no-build it packages the build
# folder as it is (already built); with --install (as root, on Debian 12) it also installs
# the package with apt. scripts/check-installed.sh goes further: it installs the package
# on a clean Debian 12 and plays the course there.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
app_id=org.arabiccourse.ArabicCourse
build_first=1 install=0
for arg in "$@"; do
  case "$arg" in
    --no-build) build_first=0 ;;
    --install) install=1 ;;
    *) echo "usage: $0 [--no-build] [--install]" >&2; exit 2 ;;
  esac
done

# Checking tools only; the program itself does not need them.
need=()
for p in appstream desktop-file-utils dpkg-dev lintian binutils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if ((${#need[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

((build_first)) && bash "$here/scripts/build.sh"
rm -f "$build"/arabic-course_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
deb="$(ls "$build"/arabic-course_*.deb)"
echo "package: $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb --field "$deb" Package Version Architecture Depends

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
fail=0
for f in usr/bin/arabic-course usr/lib/arabic-course/libcoursemedia.so \
         usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$app_id.svg usr/share/icons/hicolor/48x48/apps/$app_id.png \
         usr/share/icons/hicolor/256x256/apps/$app_id.png usr/share/arabic-course/Arabic/Skn/Main.skn \
         usr/bin/arabic-course-songs usr/share/arabic-course/ruffle/ruffle.js \
         usr/share/doc/arabic-course/copyright usr/share/doc/arabic-course/changelog.Debian.gz \
         usr/share/man/man1/arabic-course.1.gz; do
  [ -e "$root/$f" ] || { echo "missing from the package: /$f"; fail=1; }
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail=1
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail=1

# Every ELF file as the loader will see it once installed: its libraries through its own
# RUNPATH ($ORIGIN is the unpacked tree, laid out as on the system) and the system's
# folders, nothing from the environment. A library of the private folder may need another
# one of it, which the program that loads it has loaded already.
private="$root/usr/lib/arabic-course"
while IFS= read -r -d '' f; do
  rel="${f#"$root"}"
  while read -r lib; do
    [[ "$f" == "$private"/* && -e "$private/$lib" ]] && continue
    echo "$rel: $lib not found"; fail=1
  done < <(env -u LD_LIBRARY_PATH -u LD_PRELOAD ldd "$f" 2>&1 | awk '/not found/ {print $1}')
  if readelf -S -W "$f" | grep -qE ' \.(symtab|debug_[a-z]+) '; then
    echo "$rel: not stripped"; fail=1
  fi
done < <(python3 - "$root" <<'PY'
import os, sys
for top, _, files in os.walk(sys.argv[1]):
    for name in files:
        path = os.path.join(top, name)
        if not os.path.islink(path):
            with open(path, "rb") as f:
                if f.read(4) == b"\x7fELF":
                    sys.stdout.write(path + "\0")
PY
)

# The copyright file names Ruffle's licence as its package states it.
ruffle_licence="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["license"])' \
                  "$root/usr/share/arabic-course/ruffle/package.json" 2>/dev/null || true)"
if [[ "$ruffle_licence" != "(MIT OR Apache-2.0)" ]]; then
  echo "Ruffle's licence is '$ruffle_licence': update packaging/debian/copyright"; fail=1
fi

lint_status=0
lint="$(lintian --fail-on error "$deb" 2>&1)" || lint_status=$?
grep -v '^running with root privileges' <<<"$lint" || true
((lint_status == 0)) || { echo "lintian found errors"; fail=1; }

# The tools run with no display; the window opens on the course the package carries.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/arabic-course" --version
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/arabic-course" --check-content >/dev/null \
  || { echo "the packaged course does not pass the content check"; fail=1; }
work="$(mktemp -d -p "$root")"
printf 'wait 6300\ndump started.json\nquit\n' >"$work/start.txt"
(cd "$work" && XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
   "$root/usr/bin/arabic-course" --clock virtual --script start.txt) || fail=1
grep -q '"displayed": *"Frm_Main"' "$work/started.json" 2>/dev/null \
  || { echo "the packaged program did not reach the main menu"; fail=1; }

if ((install)); then
  apt-get install -y "$deb"
  env -u DISPLAY arabic-course --version
fi
((fail == 0)) && echo "package ok" || { echo "package check FAILED"; exit 1; }
