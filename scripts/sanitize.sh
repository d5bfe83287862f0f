#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# (the asan preset) and runs it. Any report fails the run.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bash scripts/setup.sh
construire asan
ctest --preset asan
