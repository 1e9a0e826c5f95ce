#!/usr/bin/env bash
# Sets up what is missing and builds the Debian package periodic-table_VERSION_ARCH.deb in the
# source folder, from a Release build in build-release/ with Debian's compiler and linker flags.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh dpkg-dev file
# Debian's hardening flags (stack protector, fortified functions, read-only relocations, immediate
# binding), as a package built by Debian's own tools gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPTABLE_BUILD_TESTS=OFF -DPTABLE_BUILD_BENCHMARKS=OFF
cmake --build build-release
(cd build-release && cpack -G DEB)
mv build-release/periodic-table_*.deb .
ls periodic-table_*.deb
