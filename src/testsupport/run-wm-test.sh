#!/usr/bin/env bash
# Runs one application test on a real X display with a window manager of its own
# (openbox), for tests whose fault shows only where windows get frames: the test
# is started as run-test.sh starts it, but on the xcb platform. Without a display
# it reports a skip (77); run it under xvfb-run -a. Rule: the window manager is
# started here and stopped here, whatever the test does.
set -u
if [ -z "${DISPLAY:-}" ]; then
  echo "no DISPLAY: run under xvfb-run -a"
  exit 77
fi
if ! command -v openbox >/dev/null || ! command -v xprop >/dev/null; then
  echo "openbox and xprop are needed: scripts/install-deps.sh installs them"
  exit 1
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null' EXIT
# The test starts once the window manager has taken the screen.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/run-test.sh" env QT_QPA_PLATFORM=xcb "$@"
