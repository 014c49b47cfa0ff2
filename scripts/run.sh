#!/usr/bin/env bash
# Installs what is missing, builds Stowbox and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Only the program: the tests and benchmarks are built by their own scripts.
cmake --build build -j "$(nproc)" --target stowbox
exec build/src/stowbox "$@"
