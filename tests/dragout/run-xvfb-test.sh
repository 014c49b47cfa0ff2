#!/usr/bin/env bash
# Runs a test that needs a real X display (drag and drop with another program).
# Without a display it reports a skip (77), so a run without xvfb-run passes it by.
set -u
if [ -z "${DISPLAY:-}" ]; then
  echo "no DISPLAY: run under xvfb-run -a"
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/../../src/testsupport/run-test.sh" env QT_QPA_PLATFORM=xcb "$@"
