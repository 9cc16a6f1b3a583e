#!/usr/bin/env bash
# Installs what is missing, builds Palvenor and starts it. Builds against
# Qt 5, or Qt 6 with PALVENOR_QT_MAJOR=6 in the environment.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
major="${PALVENOR_QT_MAJOR:-5}"
"$root/tools/install-deps.sh" "$major"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALVENOR_TESTS=OFF -DPALVENOR_BENCH=OFF \
      -DPALVENOR_QT_MAJOR="$major"
cmake --build "$root/build" --target palvenor
exec "$root/build/palvenor" "$@"
