#!/usr/bin/env bash
# Regenerates the map pictures of the three editions, their display pictures at 2× and 3×, all of
# them lettered in French and in Arabic, and the generated tables into a temporary folder, and compares each byte for byte with the shipped
# ones in atlas/map. Where npm is missing it says so and passes ("skipped"), unless
# ZARKANE_REQUIRE_MAP_CHECK=1 (CI), where that is a failure.
#
# Needs (Debian 12): npm, cmake, g++, qt6-base-dev, nlohmann-json3-dev, fonts-liberation,
# fonts-noto-core.
set -euo pipefail

source "$(dirname "$0")/lib.sh"

if ! command -v npm >/dev/null; then
  if [ "${ZARKANE_REQUIRE_MAP_CHECK:-0}" = "1" ]; then
    echo "check-map: FAILED: npm est absent et ZARKANE_REQUIRE_MAP_CHECK=1 exige la vérification" >&2
    exit 1
  fi
  echo "check-map: skipped: npm est absent, la carte livrée n'est pas régénérée (apt-get install npm)"
  exit 0
fi

tmp="$(mktemp -d)"
a_la_sortie "rm -rf '$tmp'"
if ! bash scripts/make-map.sh "$tmp/algerie.bmp" >"$tmp/journal.txt" 2>&1; then
  cat "$tmp/journal.txt" >&2
  echo "check-map: FAILED: le générateur a échoué" >&2
  exit 1
fi
echec=0
fichiers=()
for e in "" -58 -69; do
  for l in "" -ar; do fichiers+=("algerie$e$l.bmp" "algerie$e$l-2x.png" "algerie$e$l-3x.png"); done
done
fichiers+=(Edition48.cpp Edition58.cpp Edition69.cpp)
for f in "${fichiers[@]}"; do
  if cmp -s "$tmp/$f" "atlas/map/$f"; then
    echo "check-map: OK: $f régénérée est identique octet pour octet à atlas/map/$f"
  else
    cmp "$tmp/$f" "atlas/map/$f" >&2 || true
    echo "check-map: FAILED: $f régénérée diffère de atlas/map/$f (scripts/make-map.sh la refait)" >&2
    echec=1
  fi
done
exit "$echec"
