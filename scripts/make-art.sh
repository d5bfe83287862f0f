#!/usr/bin/env bash
# Redraws the pictures of images/, shared by both shells, with the program of tools/art (the art preset, build-art/).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
installer_paquets qt6-svg-dev fonts-liberation
construire art >/dev/null
QT_QPA_PLATFORM=offscreen "$(dossier_de art)/tools/art/zarkane_art" images
echo "images/: pictures redrawn"
