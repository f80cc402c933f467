#!/usr/bin/env bash
# Builds and tests the core alone, as on a machine without Qt: the core
# libraries, vornix-puzzle and their tests in build-core/, with the window
# side off and any Qt on the machine hidden from CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${VORNIX_JOBS:-2}
scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-core -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORNIX_BUILD_GUI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE "${launcher[@]}"
cmake --build build-core -j "$jobs"
cd build-core
ctest --output-on-failure -j 2
