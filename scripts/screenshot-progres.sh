#!/usr/bin/env bash
# Screenshots of "Mes progrès" in the real program under Xvfb and openbox, for each edition,
# at screen densities 1 and 2, after a few series (a progress file written here, in a data
# folder of its own), and each also in greyscale:
#   scripts/screenshot-progres.sh [FOLDER]   writes FOLDER/progres-<N>-<factor>x[-gris].png
# (default build/captures). Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ -x build/app/zarkane ] || bash scripts/build.sh

arguments_captures 1 2 -- "$@"
demarrer_xvfb 2600x2000
donnees=$(mktemp -d)
a_la_sortie "rm -rf '$donnees'"
export XDG_DATA_HOME="$donnees"
mkdir -p "$donnees/zarkane"

# A few series of "Situer sur la carte" in each edition: some wilayas known, some confused
# with the next one, the rest not asked yet.
python3 - "$donnees/zarkane/progres.txt" <<'PY'
import random, sys
random.seed(3)
lignes = ["zarkane-progres 1", "eleve"]
for n in (48, 58, 69):
    lignes.append(f"carnet {n} situer")
    if n == 48: lignes.append("record 74300")
    for r in sorted(random.sample(range(n), 34)):
        reponses = "".join(random.choice("jjjjf") for _ in range(random.randint(1, 5)))
        fausses = reponses.count("f")
        w = f"w {r} {len(reponses)} {len(reponses) - fausses} {reponses}"
        if fausses: w += f" {(r + 1) % n}:{fausses}"
        lignes.append(w)
lignes.append(f"fin {len(lignes)}")
open(sys.argv[1], "w").write("\n".join(lignes) + "\n")
PY

declare -A rang=([48]=1 [58]=2 [69]=3)
touche() { xdotool key "$@"; sleep 0.4; }

for f in "${facteurs[@]}"; do
  for e in 48 58 69; do
    QT_SCALE_FACTOR="$f" build/app/zarkane &
    pid=$!
    a_la_sortie "kill $pid 2>/dev/null; wait $pid"
    attendre_fenetre
    sleep 1
    if [ "$e" != 48 ]; then
      # "Carte" from "Aide" (Alt+A) two to the left (past "Langue"), then the edition's item.
      touche --window "$fenetre" alt+a
      touche Left
      touche Left
      for _ in $(seq 2 "${rang[$e]}"); do touche Down; done
      touche Return
    fi
    # "Mode" three to the left of "Aide"; Up from its first item reaches the last two,
    # "Chronomètre" then "Mes progrès".
    touche --window "$fenetre" alt+a
    touche Left
    touche Left
    touche Left
    touche Up
    touche Up
    touche Return
    vue=""
    for _ in $(seq 100); do
      vue=$(xdotool search --name "^Mes progrès$" 2>/dev/null | head -n 1) && [ -n "$vue" ] && break
      sleep 0.1
    done
    [ -n "$vue" ] || { echo "« Mes progrès » ne s'est pas ouvert" >&2; exit 1; }
    sleep 1
    # A press on a wilaya says its figures: the map's top-left corner is at the dialog's
    # layout margin; (280, 26) is in Alger on the 48 map and near it on the others.
    xdotool mousemove --window "$vue" "$(awk -v f="$f" 'BEGIN { printf "%d", (11 + 280) * f }')" \
      "$(awk -v f="$f" 'BEGIN { printf "%d", (48 + 60) * f }')" click 1
    sleep 0.5
    nom="$dossier/progres-$e-${f}x.png"
    import -window "$vue" "$nom"
    convert "$nom" -colorspace Gray "$dossier/progres-$e-${f}x-gris.png"
    echo "$nom"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      xdotool search --name "$titre_fenetre" >/dev/null 2>&1 || break
      sleep 0.1
    done
  done
done
