#!/usr/bin/env bash
# Installs what is missing, builds Palvenor and runs every test: first a plain
# build on Qt 5, then the same on Qt 6, then a build under AddressSanitizer
# and UndefinedBehaviorSanitizer (Qt 5) whose run fails on any report.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
# Each stage's heading says how long the run has taken so far, so that a
# slow stage shows in the log.
stage() {
    echo "== $* (at ${SECONDS} s)"
}
"$root/tools/install-deps.sh" 5 6

export QT_QPA_PLATFORM=offscreen

stage "Build and test"
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALVENOR_WERROR=ON \
      -DPALVENOR_QT_MAJOR=5
cmake --build "$root/build-test" -j "$jobs"
ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"

stage "Build and test on Qt 6"
cmake -S "$root" -B "$root/build-test-qt6" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALVENOR_WERROR=ON \
      -DPALVENOR_BENCH=OFF -DPALVENOR_TOOLS=OFF -DPALVENOR_QT_MAJOR=6
cmake --build "$root/build-test-qt6" -j "$jobs"
ctest --test-dir "$root/build-test-qt6" --output-on-failure -j "$jobs"

for step in "$root"/tools/ci.d/*.sh; do
    [ -e "$step" ] || continue
    stage "$(basename "$step" .sh)"
    bash "$step" "$root"
done

stage "Build and test under the sanitizers"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPALVENOR_WERROR=ON \
      -DPALVENOR_SANITIZE=ON -DPALVENOR_BENCH=OFF -DPALVENOR_TOOLS=OFF -DPALVENOR_QT_MAJOR=5
cmake --build "$root/build-sanitize" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/tools/ubsan.supp"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
stage "Done"
