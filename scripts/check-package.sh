#!/usr/bin/env bash
# Builds the Debian package with CPack and inspects it: the files a desktop expects
# (program, private library, course, launcher entry, icons, AppStream metainfo), the
# launcher entry and metainfo validated, every library found, and the unpacked program
# started on its own sample course with no display for the tools and offscreen for the
# window. With --install (as root, on Debian 12) it also installs the package with apt.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
app_id=org.arabiccourse.ArabicCourse

# Checking tools only; the program itself does not need them.
need=()
for p in appstream desktop-file-utils dpkg-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if ((${#need[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

bash "$here/scripts/build.sh"
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
deb="$(ls -t "$build"/arabic-course_*.deb | head -1)"
echo "package: $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb --field "$deb" Package Version Architecture Depends

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
fail=0
for f in usr/bin/arabic-course usr/lib/arabic-course/libcoursecore.so usr/lib/arabic-course/libcoursemedia.so \
         usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$app_id.svg usr/share/icons/hicolor/48x48/apps/$app_id.png \
         usr/share/icons/hicolor/256x256/apps/$app_id.png usr/share/arabic-course/Arabic/Skn/Main.skn; do
  [ -e "$root/$f" ] || { echo "missing from the package: /$f"; fail=1; }
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail=1
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail=1
if ldd "$root/usr/bin/arabic-course" | grep 'not found'; then fail=1; fi
# The sound and film devices' library is loaded at run time, not linked: check it too.
if LD_LIBRARY_PATH="$root/usr/lib/arabic-course" ldd "$root/usr/lib/arabic-course/libcoursemedia.so" | grep 'not found'; then fail=1; fi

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

if [[ "${1:-}" == "--install" ]]; then
  apt-get install -y "$deb"
  env -u DISPLAY arabic-course --version
fi
((fail == 0)) && echo "package ok" || { echo "package check FAILED"; exit 1; }
