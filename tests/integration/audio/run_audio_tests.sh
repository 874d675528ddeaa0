#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the audio test binary in a sealed sound environment:
#   server: a private PulseAudio with a null sink "nullsink" and a source "mic" that
#           records what the sink plays (its process id in COURSE_TEST_PULSE_PID);
#   none:   no sound server reachable at all.
# Usage: run_audio_tests.sh server|none <test binary> [test arguments...]
# Works as root: PulseAudio runs as a per-user daemon in a temporary runtime folder.
set -euo pipefail

mode=$1; shift
binary=$1; shift

work=$(mktemp -d "${TMPDIR:-/tmp}/course-audio.XXXXXX")
pa_pid=""
keepalive_pid=""
cleanup() {
  if [[ -n "$keepalive_pid" ]]; then
    kill "$keepalive_pid" 2>/dev/null || true
    wait "$keepalive_pid" 2>/dev/null || true
  fi
  if [[ -n "$pa_pid" ]] && kill -0 "$pa_pid" 2>/dev/null; then
    # A test that stopped the server may have ended before it let it go on.
    kill -CONT "$pa_pid" 2>/dev/null || true
    kill "$pa_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pa_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pa_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export HOME="$work/home"
export XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache"
export QT_QPA_PLATFORM=offscreen
# Nothing outside this folder may answer: no display to look a server up on, and no
# client that starts a daemon on its own.
unset DISPLAY WAYLAND_DISPLAY PULSE_SERVER PULSE_COOKIE
printf 'autospawn = no\n' > "$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf"

# A short film for the player's tests, in the course film's codecs: Microsoft Video 1
# pictures, IMA ADPCM sound.
if command -v ffmpeg >/dev/null 2>&1; then
  if ffmpeg -loglevel error -f lavfi -i testsrc=duration=2:size=160x120:rate=15 \
       -f lavfi -i sine=frequency=440:duration=2:sample_rate=22050 \
       -c:v msvideo1 -pix_fmt rgb555le -c:a adpcm_ima_wav -shortest "$work/film.avi"; then
    export COURSE_TEST_FILM="$work/film.avi"
  fi
fi

case "$mode" in
  server)
    if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
      echo "pulseaudio or pactl missing: run scripts/install-deps.sh" >&2
      exit 77
    fi
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --system=false \
      --use-pid-file=no --disable-shm=yes --log-target=file:"$work/pulse.log" \
      -L "module-native-protocol-unix" \
      -L "module-null-sink sink_name=nullsink" \
      -L "module-remap-source master=nullsink.monitor source_name=mic" &
    pa_pid=$!
    ready=0
    for _ in $(seq 100); do
      if pactl info >/dev/null 2>&1; then ready=1; break; fi
      kill -0 "$pa_pid" 2>/dev/null || break
      sleep 0.1
    done
    if (( ! ready )); then
      echo "the private PulseAudio did not start:" >&2
      cat "$work/pulse.log" >&2 || true
      exit 1
    fi
    pactl set-default-sink nullsink
    pactl set-default-source mic
    # An idle null sink runs two seconds ahead and does not rewind for a new stream, so
    # sounds would start late; a silent low-latency stream keeps it as prompt as a card.
    pacat --playback --raw --rate=8000 --channels=1 --format=s16le --latency-msec=40 \
      --stream-name=keepalive /dev/zero 2>/dev/null &
    keepalive_pid=$!
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    export COURSE_AUDIO_EXPECT=server
    # For the test that stops the server (not kills it) and lets it go on.
    export COURSE_TEST_PULSE_PID="$pa_pid"
    ;;
  none)
    export COURSE_AUDIO_EXPECT=none
    ;;
  *)
    echo "usage: $0 server|none <binary> [args]" >&2
    exit 2
    ;;
esac

"$binary" "$@"
