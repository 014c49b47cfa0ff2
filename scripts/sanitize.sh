#!/usr/bin/env bash
# Builds sanitizer trees of their own and runs the chosen application tests in
# them: ThreadSanitizer (build-tsan) and AddressSanitizer with UBSan
# (build-asan). Qt comes from Debian and is not instrumented, so reports whose
# frames lie only in Qt's own code (its queued delivery) are suppressed by
# scripts/tsan-qt.supp; a report with a frame of ours is never suppressed.
# Without named tests the address tree runs every application test (the browser
# across core resets, the progress window's forced cancel in MainWindow_test, ...),
# SANITIZE_JOBS at a time.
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
  mapfile -t address_tests < <(find src -name '*_test.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
else
  address_tests=("${tests[@]}")
fi
jobs=${SANITIZE_JOBS:-4}
# ccache only speeds the rebuilds up: a machine without it builds without it.
# Its cache lives in the checkout's build folder unless CCACHE_DIR names another.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_DIR=${CCACHE_DIR:-$root/build/ccache} CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
else
  # Empty, so a tree configured earlier with ccache stops asking for it.
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER=)
fi

# One test in its tree: its log beside the tree, a line naming what went wrong.
run_one() {
  local kind=$1 dir=$2 test=$3 log="$2/$3.log" failed=0
  if ! bash src/testsupport/run-test.sh "$dir/src/$test" -silent >"$log" 2>&1; then
    failed=1
    echo "== $kind: $test FAILED (see $log)"
  fi
  if grep -q "WARNING: ThreadSanitizer\|ERROR: AddressSanitizer\|ERROR: LeakSanitizer\|runtime error:" "$log"; then
    failed=1
    echo "== $kind: $test REPORTED (see $log)"
  fi
  [ $failed -eq 0 ] && echo "== $kind: $test clean"
  return $failed
}

run_tree() {
  local kind=$1 dir=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTOWBOX_SANITIZE="$kind" \
    -DSTOWBOX_LIB_TESTS=OFF -DSTOWBOX_BENCH=OFF "${launcher[@]}" >/dev/null || { echo "== $kind: configure FAILED"; return 1; }
  # Called under ||, where set -e does not hold: without these returns a failed
  # build would go on to run stale or missing executables and call them clean.
  cmake --build "$dir" -j "$jobs" --target "$@" || { echo "== $kind: build FAILED"; return 1; }
  local failed=0 running=0 test
  for test in "$@"; do
    run_one "$kind" "$dir" "$test" &
    running=$((running + 1))
    if [ $running -ge "$jobs" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
  done
  while [ $running -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
  done
  return $failed
}

status=0
if [ "$mode" = thread ] || [ "$mode" = both ]; then
  export TSAN_OPTIONS="suppressions=$root/scripts/tsan-qt.supp halt_on_error=0 second_deadlock_stack=1 report_signal_unsafe=0"
  run_tree thread build-tsan "${tests[@]}" || status=1
fi
if [ "$mode" = address ] || [ "$mode" = both ]; then
  # Leak checking is off unless asked for (ASAN_OPTIONS=detect_leaks=1 ...): not
  # every test has been run with it against the uninstrumented media stack.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0 abort_on_error=0}" UBSAN_OPTIONS="print_stacktrace=1"
  run_tree address build-asan "${address_tests[@]}" || status=1
fi
exit $status
