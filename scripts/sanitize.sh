#!/usr/bin/env bash
# Builds sanitizer trees of their own and runs the chosen application tests in
# them: ThreadSanitizer (build-tsan) and AddressSanitizer with UBSan
# (build-asan). Qt comes from Debian and is not instrumented, so reports whose
# frames lie only in Qt's own code (its queued delivery) are suppressed by
# scripts/tsan-qt.supp; a report with a frame of ours is never suppressed.
#
#   scripts/sanitize.sh [thread|address|both] [test ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mode=${1:-both}
shift || true
tests=("$@")
if [ ${#tests[@]} -eq 0 ]; then
  # The long packs of StowboxCoreCancel_test take minutes under the thread
  # sanitizer; it runs in the address tree only unless named.
  tests=(StowboxCoreRaces_test StowboxCoreDirect_test StowboxCoreTasks_test ContainerMediaDevice_test)
  address_extra=(StowboxCoreCancel_test)
else
  address_extra=()
fi
jobs=${SANITIZE_JOBS:-4}
export CCACHE_DIR=${CCACHE_DIR:-/work/ccache} CCACHE_BASEDIR=${CCACHE_BASEDIR:-/work} CCACHE_NOHASHDIR=1

run_tree() {
  local kind=$1 dir=$2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTOWBOX_SANITIZE="$kind" \
    -DSTOWBOX_LIB_TESTS=OFF -DSTOWBOX_BENCH=OFF \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
  cmake --build "$dir" -j "$jobs" --target "${tests[@]}"
  local failed=0
  for test in "${tests[@]}"; do
    echo "== $kind: $test"
    if ! bash src/testsupport/run-test.sh "$dir/src/$test" -silent >"$dir/$test.log" 2>&1; then
      failed=1
      echo "FAILED (see $dir/$test.log)"
    fi
    if grep -q "WARNING: ThreadSanitizer\|ERROR: AddressSanitizer\|runtime error:" "$dir/$test.log"; then
      failed=1
      echo "REPORTED (see $dir/$test.log)"
    fi
  done
  return $failed
}

status=0
if [ "$mode" = thread ] || [ "$mode" = both ]; then
  export TSAN_OPTIONS="suppressions=$root/scripts/tsan-qt.supp halt_on_error=0 second_deadlock_stack=1 report_signal_unsafe=0"
  run_tree thread build-tsan || status=1
fi
if [ "$mode" = address ] || [ "$mode" = both ]; then
  export ASAN_OPTIONS="detect_leaks=0 abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1"
  tests+=("${address_extra[@]}")
  run_tree address build-asan || status=1
fi
exit $status
