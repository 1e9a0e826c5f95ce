#!/usr/bin/env bash
# Sets up what is missing, builds everything in build/ and build-web/ and runs every test.
set -euo pipefail
source "$(dirname "$0")/prepare_build.sh"
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --no-tests=error
# The web edition, built with Emscripten and tested in headless Chromium against this build.
bash scripts/web.sh --test build/periodic-table-export
