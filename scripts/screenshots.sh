#!/usr/bin/env bash
# Screenshots of the program under a virtual display: splash, empty state, a big
# container at each view size, search results, light and dark. Needs a built tree
# (build/); installs ImageMagick itself, as only this script uses it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/build/screenshots"}
if ! command -v import >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y --no-install-recommends imagemagick
fi
mkdir -p "$out"
home=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1100x720x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
mkdir -p "$home/config" "$home/tmp"
HOME="$home" XDG_CONFIG_HOME="$home/config" TMPDIR="$home/tmp" DISPLAY="$display" \
  QT_QPA_PLATFORM=xcb "$root/build/src/BigContainer_test" --shots "$out"
ls "$out"
