#!/usr/bin/env bash
# Builds the libFuzzer target for the decision file reader and fuzzes it for
# SECONDS (default 60) from a copy of the seed corpus. Further arguments go to
# libFuzzer. Fails when any input crashed, leaked, timed out or broke a
# decision invariant; such inputs are kept in build-fuzz/artifacts and listed
# with their first complaint, ready to become regression fixtures in
# tests/data/fuzz-regressions.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
[ $# -gt 0 ] && shift
build="$root/build-fuzz"
fuzzer="$build/tests/fuzz/fuzz_decision_reader"

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DPALVENOR_FUZZ=ON \
    -DPALVENOR_TESTS=OFF -DPALVENOR_BENCH=OFF -DPALVENOR_QT_MAJOR=5 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzz_decision_reader -j "$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$work/runtime"
chmod 700 "$work/runtime"
cp "$root"/tests/fuzz_corpus/* "$work/corpus/"
artifacts="$build/artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
# A smaller quarantine than the default keeps every input from touching fresh
# pages; freed memory is still poisoned long enough for one input.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=32:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/tools/ubsan.supp"

# Fork mode with the crashes ignored keeps fuzzing past the first failing
# input, so one run shows every kind of failure it can reach.
status=0
"$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=60 -rss_limit_mb=4096 \
    -dict="$root/tests/fuzz/decision.dict" -artifact_prefix="$artifacts/" \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -print_final_stats=1 \
    "$@" "$work/corpus" >"$build/fuzz.log" 2>&1 || status=$?
grep -E '^#[0-9]+: cov:|^INFO: (fuzzed|exiting)|^stat::' "$build/fuzz.log" || true

mapfile -t found < <(find "$artifacts" -type f | sort)
if [ "${#found[@]}" -eq 0 ] && [ "$status" -eq 0 ]; then
    echo "fuzzing: no failure in ${seconds} s"
    exit 0
fi

echo "fuzzing: libFuzzer exit status $status, ${#found[@]} failing input(s) in $artifacts (log: $build/fuzz.log)"
for input in "${found[@]:0:20}"; do
    output="$("$fuzzer" "$input" 2>&1 || true)"
    if grep -q '=== decision reader invariant failed ===' <<<"$output"; then
        reason="$(grep -A2 '=== decision reader invariant failed ===' <<<"$output" | tail -n 2 | tr '\n' ' ')"
    else
        reason="$(grep -m1 -E '^SUMMARY: |ERROR: ' <<<"$output" || echo 'no failure on replay')"
    fi
    echo "  $(basename "$input"): $reason"
done
exit 1
