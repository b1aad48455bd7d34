#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ and runs each one on a copy of its seed corpus.
# Usage: tools/fuzz.sh [runs]   (executions per target; 20000 keeps CI quick)
# Fails on any crash, leak, time-out or sanitizer report; the input that caused it is kept in
# build-fuzz/artifacts/.
set -euo pipefail

runs=${1:-20000}
if ! [[ $runs =~ ^[0-9]+$ ]] || ((runs == 0)); then
    echo "usage: $0 [runs]" >&2
    exit 2
fi

"$(dirname "${BASH_SOURCE[0]}")/need-packages.sh" cmake make clang libclang-rt-14-dev qtbase5-dev libqt5serialport5-dev \
    libudev-dev pkg-config

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build-fuzz"
if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DLORA_FUZZ=ON -DBUILD_TESTING=OFF
fi
cmake --build "$build" --target fuzzers -j"$(nproc)"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

work="$build/run"
artifacts="$build/artifacts"
rm -rf "$work"
mkdir -p "$work" "$artifacts"
failed=()
summary=()
for seeds in "$top"/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    binary="$build/fuzz/fuzz_$name"
    if [ ! -x "$binary" ]; then
        echo "No fuzz target was built for fuzz/corpus/$name" >&2
        failed+=("$name")
        continue
    fi
    # New inputs go to the copy; the committed seeds stay as they are.
    mkdir -p "$work/$name"
    cp "$seeds"* "$work/$name/"
    log="$work/$name.log"
    echo "== fuzz_$name: $runs runs"
    start=$(date +%s%N)
    status=0
    "$binary" -runs="$runs" -timeout=10 -print_final_stats=1 \
        -dict="$top/fuzz/replies.dict" -artifact_prefix="$artifacts/$name-" \
        "$work/$name" >"$log" 2>&1 || status=$?
    ms=$((($(date +%s%N) - start) / 1000000))
    seconds=$(printf '%d.%d' $((ms / 1000)) $((ms % 1000 / 100)))
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)
    corpus=$(find "$work/$name" -type f | wc -l)
    if ((status != 0)); then
        tail -n 40 "$log"
        failed+=("$name")
        result="FAILED (exit $status, see $log and $artifacts)"
    else
        result=ok
    fi
    summary+=("$(printf '%-12s runs %-9s %7s s  %-18s corpus %-5s %s' \
        "$name" "${executed:-?}" "$seconds" "${coverage:-cov: ?}" "$corpus" "$result")")
done

echo
printf '%s\n' "${summary[@]}"
if ((${#failed[@]})); then
    echo "Fuzzing failed: ${failed[*]}" >&2
    exit 1
fi
