#!/usr/bin/env bash
# Runs a test of the real-time media player as run-test.sh does and, when rows
# fail, runs just those rows once more in a new process. The player decodes in
# real time: a machine that stalls for seconds can make one row miss its
# moment, while a fault of ours fails the second run too. Both runs are
# printed; the test writes its failed rows to the file named by
# STOWBOX_FAILED_ROWS, one "function:tag" a line.
set -u
here=$(cd "$(dirname "$0")" && pwd)
prog=$1
case $prog in /*) ;; */*) prog="$PWD/$prog" ;; esac
rows_file=$(mktemp "${TMPDIR:-/tmp}/stowbox-failed-rows.XXXXXX")
trap 'rm -f "$rows_file"' EXIT
STOWBOX_FAILED_ROWS="$rows_file" bash "$here/run-test.sh" "$prog"
status=$?
[ "$status" -eq 0 ] && exit 0
mapfile -t rows < "$rows_file"
# A failure outside every row (the fixture, a crash) is not run again.
[ "${#rows[@]}" -eq 0 ] && exit "$status"
echo "run-test-again: ${#rows[@]} row(s) failed; running them once more:"
printf '  %s\n' "${rows[@]}"
bash "$here/run-test.sh" "$prog" "${rows[@]}"
