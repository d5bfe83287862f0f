#!/usr/bin/env bash
# Screenshots of "Mes progrès" in the real program under Xvfb and openbox, for each edition,
# at screen densities 1 and 2, after a few series (a progress file written here, in a data
# folder of its own), and each also in greyscale:
#   scripts/screenshot-progres.sh [FOLDER]   writes FOLDER/progres-<N>-<factor>x[-gris].png
# (default build/captures). ZARKANE_LANGUE=ar (or en) takes them in that interface language, as
# a user's kept choice, into progres-<language>-<N>-<factor>x[-gris].png.
# Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ -x build/app/zarkane ] || bash scripts/build.sh

arguments_captures 1 2 -- "$@"
demarrer_xvfb 2600x2000
donnees=$(mktemp -d)
a_la_sortie "rm -rf '$donnees'"
export XDG_DATA_HOME="$donnees"
mkdir -p "$donnees/zarkane"
langue=${ZARKANE_LANGUE:-fr}
prefixe=progres
titre_vue="Mes progrès"
aide=alt+a
droite_a_gauche=0
if [ "$langue" != fr ]; then
  mkdir -p "$donnees/config/Zarkane"
  printf '[interface]\nlangue=%s\n' "$langue" >"$donnees/config/Zarkane/zarkane.ini"
  export XDG_CONFIG_HOME="$donnees/config"
  prefixe="progres-$langue"
  titre_fenetre="Zarkane 6.01"  # the rest of the title is in the language shown
  titre_vue=$(sed -n '/^msgctxt "MenuMesProgres"/{n;n;s/^msgstr "\(.*\)"$/\1/p;q}' "textes/$langue.po")
  [ "$langue" = ar ] && droite_a_gauche=1
  [ "$langue" = en ] && aide=alt+h  # the help menu's underlined letter
fi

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
# Opens "Mode", then goes $1 menus on (0: "Mode" itself, 1: "Carte"). Left to right, from
# "Aide", the last menu, by its Alt letter; right to left, from "fichier", the rightmost title,
# by a click (an Alt letter typed on a keyboard without Arabic is not reliably taken), the
# next menu lying to the left.
ouvrir_menus() {
  if [ "$droite_a_gauche" = 1 ]; then
    eval "$(xdotool getwindowgeometry --shell "$fenetre")"
    xdotool mousemove --window "$fenetre" "$(awk -v f="$f" -v w="$WIDTH" 'BEGIN { printf "%d", w - 14 * f }')" \
      "$(awk -v f="$f" 'BEGIN { printf "%d", 10 * f }')" click 1
    sleep 0.4
    for _ in $(seq $(($1 + 1))); do touche Left; done
  else
    touche --window "$fenetre" "$aide"
    for _ in $(seq $((3 - $1))); do touche Left; done
  fi
}

for f in "${facteurs[@]}"; do
  for e in 48 58 69; do
    QT_SCALE_FACTOR="$f" build/app/zarkane &
    pid=$!
    a_la_sortie "kill $pid 2>/dev/null; wait $pid"
    attendre_fenetre
    sleep 1
    if [ "$e" != 48 ]; then
      # The edition's item in "Carte".
      ouvrir_menus 1
      for _ in $(seq 2 "${rang[$e]}"); do touche Down; done
      touche Return
    fi
    # Up from the first item of "Mode" reaches the last two, "Chronomètre" then "Mes progrès".
    ouvrir_menus 0
    touche Up
    touche Up
    touche Return
    vue=""
    for _ in $(seq 100); do
      vue=$(xdotool search --name "^$titre_vue\$" 2>/dev/null | head -n 1) && [ -n "$vue" ] && break
      sleep 0.1
    done
    [ -n "$vue" ] || { echo "« $titre_vue » ne s'est pas ouvert" >&2; exit 1; }
    sleep 1
    # A press on a wilaya says its figures: the map's top-left corner is at the dialog's
    # layout margin; (280, 26) is in Alger on the 48 map and near it on the others.
    # Right to left, the map (511 px wide) stands at the dialog's right margin.
    eval "$(xdotool getwindowgeometry --shell "$vue")"
    x=$(awk -v f="$f" -v w="$WIDTH" -v rtl="$droite_a_gauche" \
      'BEGIN { printf "%d", rtl ? w - (11 + 511 - 280) * f : (11 + 280) * f }')
    xdotool mousemove --window "$vue" "$x" "$(awk -v f="$f" 'BEGIN { printf "%d", (48 + 60) * f }')" click 1
    sleep 0.5
    nom="$dossier/$prefixe-$e-${f}x.png"
    import -window "$vue" "$nom"
    convert "$nom" -colorspace Gray "$dossier/$prefixe-$e-${f}x-gris.png"
    echo "$nom"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      xdotool search --name "$titre_fenetre" >/dev/null 2>&1 || break
      sleep 0.1
    done
  done
done
