#!/usr/bin/env bash
# Line coverage of the core by the fuzz corpora: builds the replay programs with clang's source-based
# coverage in build-fuzz-coverage/, runs each over fuzz/corpus/<target>/ and over what scripts/fuzz.sh
# gathered in build-fuzz/corpus/<target>/, and prints llvm-cov's report for the sources they test.
#   bash scripts/fuzz-coverage.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz-coverage

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" -DPTABLE_BUILD_BENCHMARKS=OFF \
    "${launcher[@]}" >/dev/null
targets=()
for source in fuzz/*_fuzzer.cpp; do
    targets+=("$(basename "$source" _fuzzer.cpp)")
done
cmake --build $build --target "${targets[@]/#/replay_}"

# The display and export-argument targets draw with Qt, off-screen.
export QT_QPA_PLATFORM=offscreen
rm -rf $build/profiles
mkdir -p $build/profiles
objects=()
for target in "${targets[@]}"; do
    inputs=("fuzz/corpus/$target")
    [ -d "build-fuzz/corpus/$target" ] && [ -n "$(ls -A "build-fuzz/corpus/$target")" ] &&
        inputs+=("build-fuzz/corpus/$target")
    LLVM_PROFILE_FILE="$build/profiles/$target.profraw" "$build/fuzz/replay_$target" "${inputs[@]}"
    objects+=(-object "$build/fuzz/replay_$target")
done
llvm-profdata-14 merge -sparse $build/profiles/*.profraw -o $build/profiles/all.profdata
# llvm-cov takes the first program alone and every further one after -object.
llvm-cov-14 report "${objects[@]:1}" -instr-profile=$build/profiles/all.profdata \
    src/data/TextHelpers.cpp src/data/BuiltinLists.cpp src/data/DataListAccess.cpp \
    src/details/IsotopeChart.cpp src/data/IsotopeList.cpp
