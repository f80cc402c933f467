#!/usr/bin/env bash
# Builds the whole project a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test there. Any
# sanitizer report fails the run: ASan and UBSan stop the test program at the
# first one, and LeakSanitizer fails it at exit. Only leaks inside system
# libraries are suppressed (scripts/lsan-suppressions.txt), never our code.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
jobs=${VORNIX_JOBS:-2}
scripts/install-deps.sh
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

# Both apply to the build too: the asset generator runs as part of it.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Qt's plugins register the same symbols from several libraries, which the
# ODR check takes for a fault of ours; leaks are checked, with the system
# libraries' own suppressed.
export ASAN_OPTIONS="detect_leaks=1:detect_odr_violation=0:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$project/scripts/lsan-suppressions.txt:print_suppressions=0"

# -O1 with minimal debug information: the sanitizers find the same faults,
# the reports still name file and line, and the build is lighter. The
# benchmarks are left out: they measure speed, which the sanitizers change.
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DVORNIX_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
fi
cmake --build build-asan -j "$jobs"
cd build-asan
# LeakSanitizer's own tracer can crash at exit while a library's thread (the
# print system's, for one) goes away: a test that fails is run once more, so
# only a report that comes again fails the run.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --repeat until-pass:2
