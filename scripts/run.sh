#!/usr/bin/env bash
# Sets up what is missing, builds the program and the export tool in build/ and starts the program.
set -euo pipefail
source "$(dirname "$0")/prepare_build.sh"
cmake --build build --target periodic-table periodic-table-export
exec ./build/periodic-table
