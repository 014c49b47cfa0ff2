#!/usr/bin/env bash
# Installs every Debian package Stowbox needs to build, test and run.
# Packages already present are skipped; apt-get runs only when something is missing.
set -euo pipefail

PACKAGES=(
  # build tools
  build-essential cmake ninja-build pkg-config git clang libclang-rt-14-dev lld
  # test and benchmark frameworks
  libgtest-dev libgmock-dev libbenchmark-dev
  # container library dependencies
  libssl-dev zlib1g-dev libzstd-dev libbrotli-dev libbz2-dev liblzma-dev
  liblz4-dev libsnappy-dev libpcre2-dev libhnswlib-dev libqrcodegencpp-dev libdeflate-dev
  # application toolkit
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-tools-dev
  qt6-tools-dev-tools qt6-l10n-tools qt6-image-formats-plugins libqt6svgwidgets6
  libxkbcommon-dev
  # media back end, and the headers of the player's source element
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  # media fixtures of the preview tests (lavfi test pattern and sine)
  ffmpeg
  # fonts: DejaVu and Symbola are bundled into the program at build time; the Noto
  # faces draw Japanese, Chinese, Korean and Hindi, and the tests measure the
  # captions with them (the program draws those scripts with the system's fonts)
  fonts-dejavu-core fonts-dejavu-extra fonts-symbola fonts-noto-cjk fonts-noto-core
  # a virtual display for running the window headless
  xvfb imagemagick
  # a window manager on that display (framed windows: the cancel question's
  # place, screenshots), xprop to see it has started, and a client that closes
  # a window from outside as a taskbar does
  openbox x11-utils wmctrl
  # pointer and keyboard through the X test extension, for the drag-out test
  xdotool
  # command-line compressors for interoperability tests and benchmarks
  zstd xz-utils bzip2 brotli lz4 gzip tar
  # the pack benchmark's driver (bench/pack_bench.py)
  python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages are present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
