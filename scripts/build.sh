#!/usr/bin/env bash
# Configures and builds Zarkane in build/ (the default preset); arguments go to the configure
# step, e.g. -DZARKANE_CONTACT_EMAIL=...
set -euo pipefail
source "$(dirname "$0")/lib.sh"
construire default "$@"
