#!/usr/bin/env bash
# Builds the benchmarks under bench/ in a tree of their own (build-bench) and runs
# the named ones; without names it only builds them. The test build leaves them
# out: they are measurements, not checks, and linking them costs CI minutes.
#
#   scripts/bench.sh [bench_name [args...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTOWBOX_BENCH=ON -DSTOWBOX_TESTS=OFF
cmake --build build-bench -j "$(nproc)"
if [ $# -gt 0 ]; then
  name=$1
  shift
  exec "build-bench/bench/$name" "$@"
fi
