#!/usr/bin/env bash
# Builds the soak and runs N sequences of 200 random events on the main window (300 by
# default), offscreen; prints the events sent, the invariants checked and the resident memory
# after warm-up and at the end. ZARKANE_ENDURANCE_GRAINE picks another seed; QT_QPA_PLATFORM
# another platform, e.g. xcb under Xvfb, where the window system's own memory shows;
# ZARKANE_PRESET another build (asan).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
sequences="${1:-300}"
preset="${ZARKANE_PRESET:-default}"
dossier=$(dossier_de "$preset")
if [ ! -f "$dossier/CMakeCache.txt" ]; then
  bash scripts/setup.sh
  configurer "$preset"
fi
cmake --build --preset "$preset" --target soak_tests
debut=$(date +%s)
# One test function for the whole run: no time limit on it (Qt Test's default is 5 minutes).
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QTEST_FUNCTION_TIMEOUT=2000000000 ZARKANE_ENDURANCE_SEQUENCES="$sequences" \
  "$dossier/tests/soak/soak_tests" \
  -o -,txt 2>&1 | grep -v "propagateSizeHints"
echo "durée : $(( $(date +%s) - debut )) s"
