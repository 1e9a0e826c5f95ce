#!/usr/bin/env bash
# Start-up to a mapped window: the program against its two floors and the other periodic tables
# installed, interleaved, on an empty Xvfb.
#   bench/start/run.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
# Xvfb takes a free display and writes its number once it accepts connections.
exec {displayfd}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp)
xvfb=$!
# A session's own runtime folder, as a desktop gives one; without it Qt warns on every start.
runtime=$(mktemp -d)
trap 'kill $xvfb; rm -rf "$runtime"' EXIT
read -r -t 10 display <&"$displayfd"
# Other periodic tables, where installed, measured beside it.
peers=()
for peer in gperiodic kalzium; do
    if path=$(command -v "$peer"); then
        peers+=("$path")
    fi
done
# Its settings there too, so that every run starts from the defaults.
DISPLAY=:$display XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime "$build/bench/map_watch" "$runs" \
    "$build/bench/start_floor_empty" "$build/bench/start_floor_text" "$build/periodic-table" "${peers[@]}"
