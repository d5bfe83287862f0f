#!/usr/bin/env bash
# Screenshots of the real program under Xvfb and openbox at several screen densities
# (QT_SCALE_FACTOR), after a press on Alger:  scripts/screenshot-densites.sh [FOLDER] [FACTOR...]
# Writes FOLDER/fenetre-<factor>x.png (default: build/captures, factors 1 1.25 1.5 2 3).
# Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ -x build/app/zarkane ] || bash scripts/build.sh

arguments_captures 1 1.25 1.5 2 3 -- "$@"
demarrer_xvfb 3000x2200

for f in "${facteurs[@]}"; do
  QT_SCALE_FACTOR="$f" build/app/zarkane &
  pid=$!
  a_la_sortie "kill $pid 2>/dev/null; wait $pid"
  attendre_fenetre
  sleep 1
  # Map pixel (280, 26) is inside Alger; the map starts under the menu bar, in device pixels.
  eval "$(xdotool getwindowgeometry --shell "$fenetre")"
  read -r x y menu < <(awk -v f="$f" -v h="$HEIGHT" 'BEGIN { m = h - 593 * f; printf "%d %d %d\n", 280.5 * f, m + 26.5 * f, m }')
  xdotool mousemove --window "$fenetre" "$x" "$y" click 1
  xdotool mousemove --window "$fenetre" 5 5
  sleep 0.5
  import -window "$fenetre" "$dossier/fenetre-${f}x.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$dossier/fenetre-${f}x.png (barre de menus : $menu pixels)"
done
