#!/usr/bin/env bash
# Screenshots of the real program under Xvfb and openbox at several screen densities
# (QT_SCALE_FACTOR), after a press on Alger:  scripts/screenshot-densites.sh [FOLDER] [FACTOR...]
# Writes FOLDER/fenetre-<factor>x.png (default: build/captures, factors 1 1.25 1.5 2 3).
# Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/app/zarkane ] || bash scripts/build.sh

if [ -z "${ZARKANE_SOUS_XVFB:-}" ]; then
  exec env ZARKANE_SOUS_XVFB=1 xvfb-run -a -s "-screen 0 3000x2200x24" bash "$0" "$@"
fi

dossier="${1:-build/captures}"
shift || true
facteurs=("$@")
[ ${#facteurs[@]} -gt 0 ] || facteurs=(1 1.25 1.5 2 3)
mkdir -p "$dossier"

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1

for f in "${facteurs[@]}"; do
  QT_SCALE_FACTOR="$f" build/app/zarkane &
  pid=$!
  fenetre=""
  for _ in $(seq 50); do
    fenetre=$(xdotool search --name "Zarkane 6.01" 2>/dev/null | head -n 1) && [ -n "$fenetre" ] && break
    sleep 0.2
  done
  [ -n "$fenetre" ] || { kill "$pid"; echo "screenshot: la fenêtre n'est pas apparue" >&2; exit 1; }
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
