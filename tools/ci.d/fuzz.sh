#!/usr/bin/env bash
# A minute of fuzzing the decision file reader; $1 is the repository root.
set -euo pipefail
exec "$1/tools/fuzz.sh" 60
