#!/usr/bin/env bash
# Installs what is missing, builds Palvenor and runs every test: first a plain
# build on Qt 5, then the same on Qt 6, then a build under AddressSanitizer
# and UndefinedBehaviorSanitizer (Qt 5) whose run fails on any report.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/tools/install-deps.sh" 5 6

export QT_QPA_PLATFORM=offscreen

echo "== Build and test"
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALVENOR_WERROR=ON \
      -DPALVENOR_QT_MAJOR=5
cmake --build "$root/build-test" -j "$jobs"
ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"

echo "== Build and test on Qt 6"
cmake -S "$root" -B "$root/build-test-qt6" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALVENOR_WERROR=ON \
      -DPALVENOR_QT_MAJOR=6
cmake --build "$root/build-test-qt6" -j "$jobs"
ctest --test-dir "$root/build-test-qt6" --output-on-failure -j "$jobs"

for step in "$root"/tools/ci.d/*.sh; do
    [ -e "$step" ] || continue
    echo "== $(basename "$step" .sh)"
    bash "$step" "$root"
done

echo "== Build and test under the sanitizers"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPALVENOR_WERROR=ON \
      -DPALVENOR_SANITIZE=ON -DPALVENOR_BENCH=OFF -DPALVENOR_QT_MAJOR=5
cmake --build "$root/build-sanitize" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/tools/ubsan.supp"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
