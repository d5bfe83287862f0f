#!/usr/bin/env bash
# Regenerates the map picture into a temporary file and compares it byte for byte with the
# shipped atlas/map/algerie.bmp. Where npm is missing it says so and passes ("skipped"), unless
# ZARKANE_REQUIRE_MAP_CHECK=1 (CI), where that is a failure.
#
# Needs (Debian 12): npm, cmake, g++, qt6-base-dev, nlohmann-json3-dev, fonts-liberation.
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
livree="$racine/atlas/map/algerie.bmp"

if ! command -v npm >/dev/null; then
  if [ "${ZARKANE_REQUIRE_MAP_CHECK:-0}" = "1" ]; then
    echo "check-map: FAILED: npm est absent et ZARKANE_REQUIRE_MAP_CHECK=1 exige la vérification" >&2
    exit 1
  fi
  echo "check-map: skipped: npm est absent, la carte livrée n'est pas régénérée (apt-get install npm)"
  exit 0
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
if ! "$racine/scripts/make-map.sh" "$tmp/algerie.bmp" >"$tmp/journal.txt" 2>&1; then
  cat "$tmp/journal.txt" >&2
  echo "check-map: FAILED: le générateur a échoué" >&2
  exit 1
fi
if cmp -s "$tmp/algerie.bmp" "$livree"; then
  echo "check-map: OK: la carte régénérée est identique octet pour octet à atlas/map/algerie.bmp"
else
  cmp "$tmp/algerie.bmp" "$livree" >&2 || true
  echo "check-map: FAILED: la carte régénérée diffère de atlas/map/algerie.bmp (scripts/make-map.sh la refait)" >&2
  exit 1
fi
