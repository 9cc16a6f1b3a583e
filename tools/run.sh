#!/usr/bin/env bash
# Installs what is missing, builds Palvenor and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALVENOR_TESTS=OFF -DPALVENOR_BENCH=OFF
cmake --build "$root/build" --target palvenor
exec "$root/build/palvenor" "$@"
