#!/usr/bin/env bash
# Sets up what is missing, builds the program and the export tool in build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target periodic-table periodic-table-export
exec ./build/periodic-table
