#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/, QZ_FUZZ=ON) and runs them
# from their checked-in corpora.
#   scripts/fuzz.sh                 every target, 10000 runs each
#   scripts/fuzz.sh TARGET [RUNS]   one target (a name of fuzz/*.cpp, or "all")
# QZ_FUZZ_SECONDS bounds each target's time, QZ_FUZZ_JOBS runs that many
# targets at once, QZ_FUZZ_BUILD_DIR moves the build folder. New inputs go to
# <build>/fuzz-work/<target>, crashes to <build>/fuzz-artifacts/; a crash,
# a leak, a sanitizer report or an input slower than QZ_FUZZ_TIMEOUT seconds
# fails the run. A failing input belongs in fuzz/corpus/<target> with its fix.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QZ_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
TARGET="${1:-all}"
RUNS="${2:-10000}"

CC=clang CXX=clang++ QZ_BUILD_DIR="$BUILD" QZ_CMAKE_ARGS="-DQZ_FUZZ=ON" QZ_TARGETS=qz_fuzz_targets \
  "$ROOT/scripts/setup.sh"

if [ "$TARGET" = all ]; then
  targets=()
  for source in "$ROOT"/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
else
  [ -f "$ROOT/fuzz/$TARGET.cpp" ] || { echo "fuzz.sh: no target $TARGET (see fuzz/*.cpp)" >&2; exit 2; }
  targets=("$TARGET")
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"

run_one() {
  local name="$1" log="$BUILD/fuzz-logs/$1.log"
  local work="$BUILD/fuzz-work/$name" args=()
  mkdir -p "$work" "$BUILD/fuzz-artifacts" "$BUILD/fuzz-logs"
  [ -f "$ROOT/fuzz/dict/$name.dict" ] && args+=("-dict=$ROOT/fuzz/dict/$name.dict")
  [ -n "${QZ_FUZZ_SECONDS:-}" ] && args+=("-max_total_time=$QZ_FUZZ_SECONDS")
  local started=$SECONDS
  if "$BUILD/fuzz/fuzz_$name" "${args[@]}" -runs="$RUNS" -timeout="${QZ_FUZZ_TIMEOUT:-10}" \
      -max_len="${QZ_FUZZ_MAX_LEN:-65536}" -print_final_stats=1 \
      -artifact_prefix="$BUILD/fuzz-artifacts/$name-" "$work" "$ROOT/fuzz/corpus/$name" >"$log" 2>&1 </dev/null; then
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $name: clean, $runs runs in $((SECONDS - started)) s"
  else
    echo "fuzz $name: FAILED after $((SECONDS - started)) s (log $log)"
    grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written|runtime error' "$log" | head -20
    return 1
  fi
}

jobs_max="${QZ_FUZZ_JOBS:-1}"
failed=0
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || failed=1; done
  run_one "$name" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
wait || failed=1
exit $failed
