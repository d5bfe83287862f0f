#!/usr/bin/env bash
# Installs what is missing, builds, and starts Zarkane.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bash scripts/setup.sh
bash scripts/build.sh
exec build/app/zarkane
