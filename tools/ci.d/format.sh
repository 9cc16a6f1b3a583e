#!/usr/bin/env bash
# Every tracked C++ file as clang-format 14 lays it out with the project's
# .clang-format.
set -euo pipefail
exec "$1/tools/format-check.sh" "$1"
