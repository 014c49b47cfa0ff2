#!/usr/bin/env bash
# Installs what is missing, builds Stowbox and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ -x build/src/stowbox ]; then
  exec build/src/stowbox "$@"
fi
echo "The Stowbox window is not built yet: this stage builds the container library"
echo "(build/submodules/VeltraLib/libveltra.a), its tests and benchmarks."
echo "Run 'bash scripts/test.sh' to test it."
