#!/usr/bin/env bash
# Screenshots of the real program under Xvfb, for the README: docs/fenetre.png (start state)
# and docs/fenetre-alger.png (after a press on Alger). Needs xvfb, openbox, xdotool and
# imagemagick.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ -x build/app/zarkane ] || bash scripts/build.sh

demarrer_xvfb 1024x768
build/app/zarkane &
a_la_sortie "kill $!; wait $!"
attendre_fenetre
sleep 1
mkdir -p docs
import -window "$fenetre" docs/fenetre.png

# Map pixel (280, 26) is inside Alger; the map starts at the top-left of the client area,
# under the menu bar.
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
menu=$((HEIGHT - 593))
xdotool mousemove --window "$fenetre" 280 $((menu + 26)) click 1
sleep 0.5
import -window "$fenetre" docs/fenetre-alger.png
echo "docs/fenetre.png et docs/fenetre-alger.png écrites"
