#!/usr/bin/env bash
# Builds the artwork generator and redraws resources/images and the Linux
# launcher icons. The output is reproducible: running this again on the same
# toolchain rewrites the committed files byte for byte.
#
#   tools/make-artwork.sh [--preview SHEET_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ARTWORK_BUILD_DIR:-/tmp/b-artwork}"

cmake -S "$root/tools/artwork" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 2
QT_QPA_PLATFORM=offscreen "$build/palvenor-artwork" "$root/resources" "$@"
