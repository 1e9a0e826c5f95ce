#!/usr/bin/env bash
# Builds the fuzz targets with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/
# and runs each in turn, one process at a time, for SECONDS (default 60) or RUNS executions, whichever
# comes first. Each starts from its corpus in fuzz/corpus/ and grows a working copy in build-fuzz/corpus/;
# an input that breaks a property is saved in build-fuzz/findings/<target>/ and ends the script with an error.
#   bash scripts/fuzz.sh [SECONDS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
runs=${2:--1}

bash scripts/install-deps.sh clang-14 libfuzzer-14-dev

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DPTABLE_FUZZ=ON -DPTABLE_BUILD_TESTS=OFF -DPTABLE_BUILD_BENCHMARKS=OFF "${launcher[@]}"
cmake --build build-fuzz --target fuzzers

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Absolute paths: the export-argument target works in a scratch folder of its own.
top=$PWD
# The same suppressions as the sanitized tests: memory that system libraries keep on purpose.
export LSAN_OPTIONS=suppressions=$top/.ci/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen # the display and export-argument targets draw with Qt
for source in fuzz/*_fuzzer.cpp; do
    target=$(basename "$source" _fuzzer.cpp)
    work=$top/build-fuzz/corpus/$target
    findings=$top/build-fuzz/findings/$target
    mkdir -p "$work" "$findings"
    # fuzz/<target>.options: further libFuzzer flags, one a line (the longest input, at least).
    options=()
    [ -f "fuzz/$target.options" ] && mapfile -t options < "fuzz/$target.options"
    [ -f "fuzz/$target.dict" ] && options+=(-dict="$top/fuzz/$target.dict")
    echo "=== $target: ${seconds} s or $runs runs"
    nice -n 10 "$top/build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -runs="$runs" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "${options[@]}" \
        "$work" "$top/fuzz/corpus/$target"
done
