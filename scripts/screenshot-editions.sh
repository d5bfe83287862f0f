#!/usr/bin/env bash
# Screenshots of the real program under Xvfb and openbox, for each edition of the map chosen
# from the "Carte" menu, with and without the Arabic names, at screen densities 1 and 2:
#   scripts/screenshot-editions.sh [FOLDER]   writes FOLDER/edition-<N>[-arabe]-<factor>x.png
# (default build/captures). Each shot follows a press on Alger (row 16). Needs xvfb, openbox,
# xdotool and imagemagick.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ -x build/app/zarkane ] || bash scripts/build.sh

dossier="${1:-build/captures}"
[ -z "${1:-}" ] || dossier=$(cd "$dossier_appel" && realpath -m "$1")
mkdir -p "$dossier"
demarrer_xvfb 2000x1600

# Row 16 (Alger) of a generated table's column: ListBox11 (x) or ListBox12 (y).
cellule() { sed -n "/\.$2 = {/,/}/p" "atlas/map/Edition$1.cpp" | grep -o '"[0-9]*"' | sed -n 16p | tr -d '"'; }
declare -A alger=([48]="280 26" [58]="$(cellule 58 ListBox11) $(cellule 58 ListBox12)"
                  [69]="$(cellule 69 ListBox11) $(cellule 69 ListBox12)")
# Position of each edition's item in the "Carte" menu; "Noms en arabe" is the fourth item.
declare -A rang=([48]=1 [58]=2 [69]=3)

# Opens the "Carte" menu from the keyboard (Alt+A opens "Aide", Left goes to "Carte" with its
# first item active) and picks item n (the arrows skip the separator).
choisir() {
  xdotool key --window "$fenetre" alt+a
  sleep 0.4
  xdotool key Left
  sleep 0.4
  for _ in $(seq 2 "$1"); do xdotool key Down; done
  xdotool key Return
  sleep 0.5
}

for f in 1 2; do
  for arabe in 0 1; do
    for e in 48 58 69; do
      QT_SCALE_FACTOR="$f" build/app/zarkane &
      pid=$!
      a_la_sortie "kill $pid 2>/dev/null; wait $pid"
      attendre_fenetre
      sleep 1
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
        xdotool search --name "$titre_fenetre" >/dev/null 2>&1 || break
        sleep 0.1
      done
    done
  done
done
