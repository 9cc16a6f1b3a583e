#!/usr/bin/env bash
# CI: every tracked C++ source and header is formatted as the .clang-format at
# the root says, by clang-format 14 (Debian 12's). Prints each file that
# differs and fails if there is one; no file or folder is skipped.
#
# Usage: format-check.sh <repo root>
# To format a file: clang-format-14 -i FILE
set -euo pipefail
root="$(cd "${1:-$(dirname "$0")/..}" && pwd)"

fail() {
    echo "format: $*" >&2
    exit 1
}

format="$(command -v clang-format-14 || command -v clang-format || true)"
[ -n "$format" ] || fail "clang-format is not installed (tools/install-deps.sh installs it)"
# Another major version breaks lines differently.
"$format" --version | grep -q 'version 14\.' || fail "$format is not clang-format 14: $("$format" --version)"
[ -f "$root/.clang-format" ] || fail "$root/.clang-format is missing"

cd "$root"
differ=()
while IFS= read -r -d '' file; do
    if ! "$format" --style=file "$file" | cmp -s - "$file"; then
        differ+=("$file")
    fi
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ ${#differ[@]} -gt 0 ]; then
    printf '%s\n' "${differ[@]}"
    fail "${#differ[@]} file(s) differ from clang-format; run $(basename "$format") -i on them"
fi
echo "format: $(git ls-files -- '*.cpp' '*.h' | wc -l) files formatted"
