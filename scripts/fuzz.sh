#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs
# each of them for SECONDS (default 20: the smoke that CI runs), starting from
# the committed seeds in fuzz/corpus/<target>/. New inputs the fuzzer finds go
# to build-fuzz/corpus/<target>/, never into the project; a crash, a sanitizer
# report, a leak or a time-out stops that target, leaves the input in
# build-fuzz/findings/ and makes the script fail.
#
#   scripts/fuzz.sh [SECONDS]
#   VORNIX_FUZZ_RUNS=1000000 scripts/fuzz.sh 0   # a number of runs instead
#   VORNIX_FUZZ_TARGETS="fuzz_game_file" scripts/fuzz.sh 60
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)  # absolute paths: the targets work in a private folder of their own
seconds=${1:-20}
jobs=${VORNIX_JOBS:-2}

scripts/install-deps.sh fuzz
if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S . -B build-fuzz -G Ninja -DVORNIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14
fi
cmake --build build-fuzz -j "$jobs"

targets=${VORNIX_FUZZ_TARGETS:-$(cd fuzz && ls fuzz_*.cpp | sed -e 's/\.cpp$//' -e '/^fuzz_support$/d')}
limit=(-max_total_time="$seconds")
if [ -n "${VORNIX_FUZZ_RUNS:-}" ]; then limit=(-runs="$VORNIX_FUZZ_RUNS"); fi

# The targets write their inputs to files many times a second: on a memory
# file system where there is one.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p build-fuzz/findings

# One target's run; its log in build-fuzz/<target>.log, a finding makes it fail.
run_target() {
  local target=$1 work=$project/build-fuzz/corpus/$1
  mkdir -p "$work"
  build-fuzz/bin/"$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$project/build-fuzz/findings/$target-" \
    "$work" "$project/fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1
}

# The targets run side by side, as many at a time as there are build jobs.
declare -A running=()
failed=()
finish_one() {
  local pid status=0
  wait -n -p pid || status=$?
  local target=${running[$pid]}
  unset "running[$pid]"
  echo "fuzz: $target done"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "build-fuzz/$target.log"
    failed+=("$target")
  fi
  grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "build-fuzz/$target.log" || true
}
for target in $targets; do
  [ ${#running[@]} -ge "$jobs" ] && finish_one
  echo "fuzz: $target (${VORNIX_FUZZ_RUNS:-$seconds s})"
  run_target "$target" &
  running[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do finish_one; done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]} (inputs in build-fuzz/findings/)" >&2
  exit 1
fi
echo "fuzz: no finding"
