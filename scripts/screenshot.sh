#!/usr/bin/env bash
# Screenshots of the real program under Xvfb, for the README: docs/fenetre.png (start state)
# and docs/fenetre-alger.png (after a press on Alger). Needs xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/app/zarkane ] || bash scripts/build.sh

if [ -z "${ZARKANE_SOUS_XVFB:-}" ]; then
  exec env ZARKANE_SOUS_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

build/app/zarkane &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fenetre=""
for _ in $(seq 50); do
  fenetre=$(xdotool search --name "Zarkane 6.01" 2>/dev/null | head -n 1) && [ -n "$fenetre" ] && break
  sleep 0.2
done
[ -n "$fenetre" ] || { echo "screenshot: la fenêtre n'est pas apparue" >&2; exit 1; }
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
