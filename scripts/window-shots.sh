#!/usr/bin/env bash
# Screenshots of the main window and its windows: runs the screenshot test under a
# private Xvfb display and leaves the PNGs in the given directory (default shots/).
# Usage: scripts/window-shots.sh [build-dir] [shots-dir]
set -eu
build=${1:-build}
shots=$(realpath -m "${2:-shots}")
mkdir -p "$shots"
display=:97
Xvfb $display -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
home=$(mktemp -d)
HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home DISPLAY=$display QT_QPA_PLATFORM=xcb \
  STOWBOX_SHOTS="$shots" "$build/src/WindowScreens_test"
rm -rf "$home"
ls "$shots"
