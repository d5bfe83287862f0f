#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine lacks to build and test Zarkane.
# Extra package names given as arguments are installed as well (scripts/package.sh does).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

installer_paquets \
  cmake g++ make ccache pkg-config \
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  fonts-liberation fonts-dejavu-core fonts-noto-core \
  nlohmann-json3-dev libzxing-dev zlib1g-dev python3 python3-fonttools python3-brotli gettext \
  xvfb xauth xdotool imagemagick poppler-utils \
  "$@"

# npm may come with a Node.js that is not Debian's own; Debian's npm only where there is none.
command -v npm >/dev/null || installer_paquets npm
