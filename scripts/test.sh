#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; fails if any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
if [ -f scripts/check-map.sh ]; then
  bash scripts/check-map.sh
fi
