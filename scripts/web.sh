#!/usr/bin/env bash
# Builds the web edition with Emscripten into build-web/: one self-contained page,
# build-web/periodic-table.html, and prints its size as it is and compressed with gzip (failing
# beyond the budget); and build-web/periodic-table-web/, a folder for any static host that holds
# the page with its web manifest, icons and service worker, so that it installs as an app and
# opens offline after the first visit.
#   bash scripts/web.sh                          build it
#   bash scripts/web.sh --test EXPORT_TOOL       build it and run its tests in headless Chromium,
#                                                comparing with that build's periodic-table-export
set -euo pipefail
cd "$(dirname "$0")/.."

export_tool=""
if [ "${1:-}" = "--test" ]; then
    export_tool="$(realpath "$2")"
fi

# The set-up script's packages with the compiler, and the browser and the DevTools client that
# drives it: the build records the table's first frame in it, and the tests run the page there.
packages=(emscripten node-acorn librsvg2-bin chromium python3-websocket)
bash scripts/install-deps.sh "${packages[@]}"

# Emscripten's JavaScript optimiser runs under the machine's node, which finds Debian's acorn only here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DPTABLE_EXPORT_TOOL="$export_tool"
cmake --build build-web

page=build-web/periodic-table.html
/usr/bin/python3 tests/web/page_size.py "$page"

if [ -n "$export_tool" ]; then
    ctest --test-dir build-web --output-on-failure --no-tests=error
fi
