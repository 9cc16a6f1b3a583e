#!/usr/bin/env bash
# Renders every window and dialog to PNG (offscreen) and refreshes the
# README's screenshot. Usage: tools/screenshot.sh [OUTPUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build-screenshots/png}"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build-screenshots" -G Ninja -DPALVENOR_TESTS=OFF -DPALVENOR_BENCH=OFF
cmake --build "$root/build-screenshots" --target palvenor-screenshots
QT_QPA_PLATFORM=offscreen "$root/build-screenshots/tools/screenshots/palvenor-screenshots" "$out"
mkdir -p "$root/docs"
cp "$out/mainwindow.png" "$root/docs/screenshot.png"
cp "$out/pagemenu.png" "$root/docs/pagemenu.png"

# The first page of a PDF report, as pdftoppm renders it.
cmake --build "$root/build-screenshots" --target palvenor-report
LC_PAPER=en_GB.UTF-8 "$root/build-screenshots/palvenor-report" --format pdf -o "$out/report.pdf" \
    "$root/docs/report-example.xml"
pdftoppm -r 100 -png -singlefile -f 1 -l 1 "$out/report.pdf" "$root/docs/report"
echo "Pictures in $out; docs/screenshot.png, docs/pagemenu.png and docs/report.png updated."
