#!/usr/bin/env bash
# Runs one application test offscreen in a home of its own: settings, caches,
# data and temporary files all land in a fresh folder that is removed afterwards.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/stowbox-test.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/cache" "$home/data" "$home/tmp" "$home/runtime"
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
       XDG_DATA_HOME="$home/data" TMPDIR="$home/tmp" XDG_RUNTIME_DIR="$home/runtime" \
       QT_QPA_PLATFORM=offscreen
# Started from inside that home too: what a test leaves in its working
# directory (the media registry, icons of the file manager) goes with it.
prog=$1
shift
# A relative path to the test is taken from where it was given; a bare command
# (env, ...) is looked up as usual.
case $prog in /*) ;; */*) prog="$PWD/$prog" ;; esac
mkdir -p "$home/work"
cd "$home/work"
"$prog" "$@"
