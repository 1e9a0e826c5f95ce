#!/usr/bin/env bash
# Sets up what is missing, builds the program in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target periodic-table
exec ./build/periodic-table
