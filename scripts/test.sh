#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite. With --sanitize: a separate build with
# AddressSanitizer and UndefinedBehaviorSanitizer (it reuses the sample course of the
# main build when there is one).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# Warnings are errors here, as in CI; a developer's own build keeps them warnings.
args=(-DCOURSE_WERROR=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
  export BUILD_DIR="${BUILD_DIR:-$here/build-sanitize}"
  export BUILD_TYPE=Debug
  args+=(-DCOURSE_SANITIZE=ON -DCOURSE_WITH_WEBENGINE=OFF)
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
bash "$here/scripts/build.sh" "${args[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-$here/build}" --output-on-failure -j2 --timeout 600
