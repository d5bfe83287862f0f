#!/usr/bin/env bash
# Screenshots of series 1 of "Situer sur la carte" on the real program under Xvfb and openbox,
# at several screen densities:  scripts/screenshot-exercices.sh [FOLDER] [FACTOR...]
# For each factor (default 1 1.5 2), in FOLDER (default build/captures):
#   exercice-<f>x-curseur.png  a question, the last verdict, the keyboard cursor on the focused map
#   exercice-<f>x-verdict.png  the verdict of an answer given with Enter on the cursor
#   exercice-<f>x-fin.png      the end box with its mistakes, over the window
# Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ -x build/app/zarkane ] || bash scripts/build.sh

arguments_captures 1 1.5 2 -- "$@"
demarrer_xvfb 3000x2200

# Reference points (map pixels, atlas/TableWilayas.cpp) of series 1's wilayas, in its order:
# Naâma, M'Sila, Béjaïa, Tipaza, Skikda, Illizi, Ghardaia, Constantine, Tissemsilt, Blida.
serie1=("194 120" "309 66" "319 28" "259 32" "368 25" "395 282" "289 169" "365 35" "251 51" "283 31")
oran="196 55"

for f in "${facteurs[@]}"; do
  QT_SCALE_FACTOR="$f" build/app/zarkane >/dev/null 2>&1 &
  pid=$!
  a_la_sortie "kill $pid 2>/dev/null; wait $pid"
  attendre_fenetre
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$fenetre")"
  # A press at map pixel (x, y): the map starts under the menu bar, in device pixels.
  presser() {
    read -r px py < <(awk -v f="$f" -v h="$HEIGHT" -v x="$1" -v y="$2" \
      'BEGIN { m = h - 593 * f; printf "%d %d\n", (x + 0.5) * f, m + (y + 0.5) * f }')
    xdotool mousemove --window "$fenetre" "$px" "$py" click 1
    xdotool mousemove --window "$fenetre" 5 5
    sleep 0.4
  }
  # Mode > "Situer sur la carte": Alt+A opens "Aide", Left twice goes to "Mode" past "Carte".
  xdotool key alt+a; sleep 0.4; xdotool key Left Left; sleep 0.4; xdotool key Down Down; sleep 0.3
  xdotool key Return; sleep 0.8

  presser ${serie1[0]}  # right
  presser $oran         # wrong: M'Sila turns red
  xdotool key --window "$fenetre" Tab; sleep 0.4
  xdotool key --window "$fenetre" Right; sleep 0.3
  xdotool key --window "$fenetre" Right; sleep 0.5
  import -window "$fenetre" "$dossier/exercice-${f}x-curseur.png"
  xdotool key --window "$fenetre" Return; sleep 0.5
  import -window "$fenetre" "$dossier/exercice-${f}x-verdict.png"
  presser ${serie1[3]}
  presser ${serie1[4]}
  presser $oran  # Illizi asked: wrong
  for i in 6 7 8 9; do presser ${serie1[$i]}; done
  # The end box sits over the window: the screen around both.
  sleep 0.8
  eval "$(xdotool getwindowgeometry --shell "$fenetre")"
  import -window root -crop "$((WIDTH + 200))x$((HEIGHT + 200))+$((X > 100 ? X - 100 : 0))+$((Y > 100 ? Y - 100 : 0))" \
    "$dossier/exercice-${f}x-fin.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$dossier/exercice-${f}x-{curseur,verdict,fin}.png"
done
