#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine lacks to build and test Zarkane.
# Extra package names given as arguments are installed as well (scripts/package.sh does).
set -euo pipefail

paquets=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  nlohmann-json3-dev
  xvfb xauth xdotool imagemagick
  "$@"
)

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done

# npm may come with a Node.js that is not Debian's own; Debian's npm only where there is none.
command -v npm >/dev/null || manquants+=(npm)

if ((${#manquants[@]})); then
  echo "Installation des paquets manquants : ${manquants[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${manquants[@]}"
fi
