#!/usr/bin/env bash
# Builds the soak and runs N sequences of 200 random events on the main window (300 by
# default), offscreen; prints the events sent, the invariants checked and the resident memory
# after warm-up and at the end. ZARKANE_ENDURANCE_GRAINE picks another seed; QT_QPA_PLATFORM
# another platform, e.g. xcb under xvfb-run, where the window system's own memory shows.
set -euo pipefail
cd "$(dirname "$0")/.."
sequences="${1:-300}"
dossier="${ZARKANE_BUILD_DIR:-build}"
if [ ! -f "$dossier/CMakeCache.txt" ]; then
  bash scripts/setup.sh
  cmake -S . -B "$dossier" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dossier" -j"$(nproc)" --target soak_tests
debut=$(date +%s)
# One test function for the whole run: no time limit on it (Qt Test's default is 5 minutes).
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QTEST_FUNCTION_TIMEOUT=2000000000 ZARKANE_ENDURANCE_SEQUENCES="$sequences" \
  "$dossier/tests/soak/soak_tests" \
  -o -,txt 2>&1 | grep -v "propagateSizeHints"
echo "durée : $(( $(date +%s) - debut )) s"
