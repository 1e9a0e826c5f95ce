#!/usr/bin/env bash
# Start-up to a mapped window and on to idle: the program against its two floors, interleaved, on an
# empty Xvfb. Further programs to measure beside them (another build of this one) follow the runs.
#   bench/start/run.sh [BUILD_DIR] [RUNS] [PROGRAM...]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
shift $(($# < 2 ? $# : 2))
# Xvfb takes a free display and writes its number once it accepts connections.
exec {displayfd}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp)
xvfb=$!
# A session's own runtime folder, as a desktop gives one; without it Qt warns on every start.
runtime=$(mktemp -d)
trap 'kill $xvfb; rm -rf "$runtime"' EXIT
read -r -t 10 display <&"$displayfd"
# Its settings there too, so that every run starts from the defaults.
DISPLAY=:$display XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime "$build/bench/map_watch" "$runs" \
    "$build/bench/start_floor_empty" "$build/bench/start_floor_text" "$build/periodic-table" "$@"
