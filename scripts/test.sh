#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite (the soak at a short length:
# scripts/soak.sh runs it long); then checks that the map is made again byte for byte.
# Fails if anything fails.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bash scripts/setup.sh
construire default
ctest --preset default
bash scripts/check-map.sh
