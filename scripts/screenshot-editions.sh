#!/usr/bin/env bash
# Screenshots of the real program under Xvfb and openbox, for each edition of the map chosen
# from the "Carte" menu, with and without the Arabic names, at screen densities 1 and 2:
#   scripts/screenshot-editions.sh [FOLDER]   writes FOLDER/edition-<N>[-arabe]-<factor>x.png
# (default build/captures). Each shot follows a press on Alger (row 16). Needs xvfb, openbox,
# xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/app/zarkane ] || bash scripts/build.sh

if [ -z "${ZARKANE_SOUS_XVFB:-}" ]; then
  exec env ZARKANE_SOUS_XVFB=1 xvfb-run -a -s "-screen 0 2000x1600x24" bash "$0" "$@"
fi

dossier="${1:-build/captures}"
mkdir -p "$dossier"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1

# Alger's reference point in each edition's table (map pixels).
declare -A alger=([48]="280 26" [58]="$(sed -n '/ListBox11/,/}/p' atlas/map/Edition58.cpp | grep -o '"[0-9]*"' | sed -n 16p | tr -d '"') $(sed -n '/ListBox12/,/}/p' atlas/map/Edition58.cpp | grep -o '"[0-9]*"' | sed -n 16p | tr -d '"')"
                  [69]="$(sed -n '/ListBox11/,/}/p' atlas/map/Edition69.cpp | grep -o '"[0-9]*"' | sed -n 16p | tr -d '"') $(sed -n '/ListBox12/,/}/p' atlas/map/Edition69.cpp | grep -o '"[0-9]*"' | sed -n 16p | tr -d '"')")
# Position of each edition's item in the "Carte" menu, and of "Noms en arabe".
declare -A rang=([48]=1 [58]=2 [69]=3)

# Opens the "Carte" menu from the keyboard (Alt, then right twice) and picks item n (1 first;
# the separator is skipped by the arrows).
choisir() {
  local n=$1
  xdotool key --window "$fenetre" alt
  sleep 0.3
  xdotool key Right Right Down
  sleep 0.3
  for _ in $(seq 2 "$n"); do xdotool key Down; done
  xdotool key Return
  sleep 0.5
}

for f in 1 2; do
  for arabe in 0 1; do
    for e in 48 58 69; do
      QT_SCALE_FACTOR="$f" build/app/zarkane &
      pid=$!
      fenetre=""
      for _ in $(seq 50); do
        fenetre=$(xdotool search --name "Zarkane 6.01" 2>/dev/null | head -n 1) && [ -n "$fenetre" ] && break
        sleep 0.2
      done
      [ -n "$fenetre" ] || { kill "$pid"; echo "screenshot: la fenêtre n'est pas apparue" >&2; exit 1; }
      sleep 1
      xdotool windowactivate --sync "$fenetre" 2>/dev/null || true
      [ "$e" = 48 ] || choisir "${rang[$e]}"
      [ "$arabe" = 0 ] || choisir 4
      eval "$(xdotool getwindowgeometry --shell "$fenetre")"
      read -r px py <<<"${alger[$e]}"
      read -r x y < <(awk -v f="$f" -v h="$HEIGHT" -v px="$px" -v py="$py" \
        'BEGIN { m = h - 593 * f; printf "%d %d\n", (px + 0.5) * f, m + (py + 0.5) * f }')
      xdotool mousemove --window "$fenetre" "$x" "$y" click 1
      xdotool mousemove --window "$fenetre" 5 5
      sleep 0.5
      suffixe=""
      [ "$arabe" = 0 ] || suffixe="-arabe"
      nom="$dossier/edition-$e$suffixe-${f}x.png"
      import -window "$fenetre" "$nom"
      echo "$nom"
      kill "$pid"
      wait "$pid" 2>/dev/null || true
      # The next run must not find this window while it goes.
      for _ in $(seq 50); do
        xdotool search --name "Zarkane 6.01" >/dev/null 2>&1 || break
        sleep 0.1
      done
    done
  done
done
