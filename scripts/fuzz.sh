#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (the fuzz preset) and runs each for
# the given number of seconds (60 by default), starting from fuzz/graines/. Fails on the first
# finding; the input that caused it is left in build-fuzz/.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
secondes="${1:-60}"
bash scripts/setup.sh clang libclang-rt-14-dev
construire fuzz
ZARKANE_FUZZ_SECONDES="$secondes" ctest --preset fuzz --timeout $((secondes + 300))
