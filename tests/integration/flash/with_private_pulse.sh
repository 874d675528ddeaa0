#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a sound server of its own, whose only card is a silent sink;
# FLASH_TEST_MONITOR names the source that hears what is played. Without pulseaudio
# the command runs as it is.
set -u
if ! command -v pulseaudio >/dev/null || ! command -v parec >/dev/null; then
  exec "$@"
fi
runtime=$(mktemp -d "${TMPDIR:-/tmp}/flash-pulse.XXXXXX")
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
# Our server goes with us, however the run ends.
cleanup() {
  local pid
  pid=$(cat "$runtime/pulse/pid" 2>/dev/null || true)
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
unset PULSE_SERVER
pulseaudio -D -n --exit-idle-time=-1 --use-pid-file=yes \
  -L module-native-protocol-unix -L "module-null-sink sink_name=nullsink" 2>/dev/null
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
if pactl set-default-sink nullsink >/dev/null 2>&1; then
  export FLASH_TEST_MONITOR=nullsink.monitor
fi
"$@"
