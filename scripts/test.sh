#!/usr/bin/env bash
# Installs what is missing, builds everything with all cores and runs every test:
# the unit tests under CTest, the drag-out test on a virtual display, then each
# fuzz target for a short fixed number of inputs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)

bash scripts/install-deps.sh

# About 160 test programs each link the whole application and library: with
# full debug information the build takes 14 GB of disk, with line tables only
# (-g1: functions and lines, all a backtrace or a sanitizer's report needs)
# 2.5 GB, and compiles a third faster.
lines_only=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
            -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")

# The benchmarks are built and run by scripts/bench.sh, not here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lines_only[@]}" -DSTOWBOX_BENCH=OFF
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs" --timeout 600)
# The drag-out test needs a display and another program to drop on: it runs on
# its own virtual display, alone, since it drives the one pointer.
(cd build && xvfb-run -a -s "-screen 0 1600x1000x24" ctest -L xvfb --output-on-failure --timeout 600)

# Fuzz targets need clang's libFuzzer; only the library and the fuzzers are built.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lines_only[@]}" \
  -DSTOWBOX_FUZZ=ON -DSTOWBOX_TESTS=OFF -DSTOWBOX_BENCH=OFF
cmake --build build-fuzz -j "$jobs"
(cd build-fuzz && ctest --output-on-failure -j "$jobs" --timeout 600)
