#!/usr/bin/env bash
# The drag-out test under a virtual display, outside the default test run: the
# pointer is driven through the X test extension, which not every virtual display
# honours (the test skips itself where the pointer does not follow).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/${1:-build}"
xvfb-run -a -s "-screen 0 1600x1000x24" ctest -L xvfb --output-on-failure
