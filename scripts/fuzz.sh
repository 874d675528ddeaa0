#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang's libFuzzer, ASan and UBSan (tests/fuzz) and runs
# each for a short fixed time on its seed corpus and the inputs found so far.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# A crash leaves its input in build-fuzz/crashes/<target>/: add it to
# tests/fuzz/regressions/<target>/ once fixed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
shift || true
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ not found; the fuzz targets are not built" >&2
  exit 0
fi
build="${FUZZ_BUILD_DIR:-$here/build-fuzz}"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$here/tests/fuzz" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-}" >/dev/null
nice cmake --build "$build" -j2
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(ini number_text skin wav swf)
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$work" "$crashes"
  cp -r "$here/tests/fuzz/corpus/$t/." "$work/"
  [[ -d "$here/tests/fuzz/regressions/$t" ]] && cp -r "$here/tests/fuzz/regressions/$t/." "$work/"
  echo "== fuzz_$t for ${seconds}s"
  if ! "$build/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=1024 -max_len=65536 -timeout=10 \
        -artifact_prefix="$crashes/" -print_final_stats=1 "$work" 2>"$build/fuzz_$t.log"; then
    tail -40 "$build/fuzz_$t.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz_$t.log" || true
  fi
done
exit $status
