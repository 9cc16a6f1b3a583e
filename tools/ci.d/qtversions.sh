#!/usr/bin/env bash
# CI: a Qt 5 and a Qt 6 build read and write decision files alike.
#
# Both builds open the same files as "Open..." does (the test fixtures, the
# fuzzing seeds and regressions, and generated files: valid, odd and
# damaged) and save them again; what opening said, the "Make decision"
# report and the saved bytes must be equal. Then each build opens every file
# the other one saved: it must open cleanly and save to the very same bytes.
#
# Usage: qtversions.sh <repo root> [Qt 5 build folder] [Qt 6 build folder]
# PALVENOR_FILECHECK_COUNT sets the number of generated files (default 1000).
set -euo pipefail
root="$(cd "$1" && pwd)"
build5="$(cd "${2:-$root/build-test}" && pwd)"
build6="$(cd "${3:-$root/build-test-qt6}" && pwd)"
count="${PALVENOR_FILECHECK_COUNT:-1000}"

fail() {
    echo "qtversions: $*" >&2
    exit 1
}

major() {
    sed -n 's/^PALVENOR_QT_MAJOR:[A-Z]*=//p' "$1/CMakeCache.txt"
}
[ "$(major "$build5")" = 5 ] || fail "$build5 is not a Qt 5 build"
[ "$(major "$build6")" = 6 ] || fail "$build6 is not a Qt 6 build"
tool5="$build5/tests/filecheck/palvenor-filecheck"
tool6="$build6/tests/filecheck/palvenor-filecheck"
for tool in "$tool5" "$tool6"; do
    [ -x "$tool" ] || fail "$tool is missing; build both folders first"
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

"$tool5" generate "$work/generated" "$count" 20261214
inputs=()
for folder in "$root/tests/data" "$root/tests/data/fuzz-regressions" "$root/tests/fuzz_corpus" "$work/generated"; do
    while IFS= read -r -d '' file; do
        inputs+=("$file")
    done < <(find "$folder" -maxdepth 1 -type f -print0 | LC_ALL=C sort -z)
done

# The n-th input's outcome goes to n.txt, the bytes it was saved to to n.xml.
"$tool5" resave "$work/qt5" "${inputs[@]}"
"$tool6" resave "$work/qt6" "${inputs[@]}"

if ! diff -rq "$work/qt5" "$work/qt6" >"$work/differences"; then
    sed -n 's|^Files .*/qt5/\([0-9]*\)\.\([a-z]*\) and .*|\1 \2|p' "$work/differences" | head -n 20 |
        while read -r n kind; do
            echo "-- ${inputs[n - 1]}: the builds' .$kind differ (- Qt 5, + Qt 6)"
            diff -u --label qt5 --label qt6 "$work/qt5/$n.$kind" "$work/qt6/$n.$kind" | head -n 20 || true
        done
    grep -v '^Files ' "$work/differences" || true
    fail "$(wc -l <"$work/differences") outputs differ between Qt 5 and Qt 6"
fi
echo "qtversions: ${#inputs[@]} files open and save alike on Qt 5 and Qt 6"

# reopen <tool> <name of the other build> <folder it saved to> <id of this build>
reopen() {
    local tool="$1" other="$2" saved="$3" out="$work/reopened-by-$4"
    local files=("$saved"/*.xml)
    [ -e "${files[0]}" ] || fail "$other saved no file"
    "$tool" resave --same-names "$out" "${files[@]}"
    local damaged
    damaged="$(awk 'FNR == 1 && $0 != "opened" { print FILENAME ": " $0 }' "$out"/*.txt)"
    [ -z "$damaged" ] || fail "files saved by $other do not open cleanly in the other build: $damaged"
    diff -rq -x '*.txt' "$saved" "$out" \
        || fail "files saved by $other are saved to other bytes by the other build (folder $saved)"
    echo "qtversions: ${#files[@]} files saved by $other reopen and save byte for byte alike"
}
reopen "$tool6" "Qt 5" "$work/qt5" qt6
reopen "$tool5" "Qt 6" "$work/qt6" qt5
