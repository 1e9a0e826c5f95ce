#!/usr/bin/env bash
# Start-up to a mapped window: the program against its two floors, interleaved, on an empty Xvfb.
#   bench/start/run.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
# A session's own runtime folder, as a desktop gives one; without it Qt warns on every start.
runtime=$(mktemp -d)
trap 'kill $xvfb; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY=$display XDG_RUNTIME_DIR=$runtime "$build/bench/map_watch" "$runs" \
    "$build/bench/start_floor_empty" "$build/bench/start_floor_text" "$build/periodic-table"
