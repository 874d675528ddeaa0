#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian 12 package the course needs to build, run and test.
# Idempotent: packages already present are skipped; safe to run on every build.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # Qt 6: widgets, multimedia (GStreamer backend), web engine for the songs
  qt6-base-dev qt6-multimedia-dev qt6-webengine-dev qt6-svg-dev qt6-image-formats-plugins
  libqt6multimediawidgets6 qt6-qpa-plugins
  # GStreamer plugins for the intro film (AVI with ADPCM sound) and WAV
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  # WAV decoding and recording
  libsndfile1-dev
  # sound straight to the PulseAudio / PipeWire server
  libpulse-dev
  # Arabic faces standing in for the Windows ones
  fonts-hosny-amiri fonts-noto-core
  # unit tests
  libgtest-dev libgmock-dev
  # sample-content builder (build time only)
  espeak-ng sox ffmpeg zlib1g-dev
  # Ruffle for the songs, installed from npm at build time
  nodejs npm
  # integration tests: a private sound server and a virtual screen
  pulseaudio pulseaudio-utils xvfb xauth
  # the course on a Wayland desktop: a headless compositor, with and without XWayland
  weston xwayland
  # driver checks, the hostile-tree check (strace) and the fuzz targets (clang, libFuzzer)
  python3 strace clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# Node may come from outside Debian (then npm is already there): skip their packages.
if command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1; then
  filtered=()
  for p in "${missing[@]}"; do [[ "$p" == nodejs || "$p" == npm ]] || filtered+=("$p"); done
  missing=("${filtered[@]}")
fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
