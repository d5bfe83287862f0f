#!/bin/sh
# Redraws the pictures of ui/images with the program of tools/art.
# Usage: scripts/make-art.sh [build folder]   (default: build-art)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build-art}
cmake -S "$racine/tools/art" -B "$construction" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$construction"
QT_QPA_PLATFORM=offscreen "$construction/zarkane_art" "$racine/ui/images"
echo "ui/images: pictures redrawn"
