#!/usr/bin/env bash
# Screenshots of the real program in each interface language under Xvfb and openbox, at several
# screen densities, after a press on Alger:  scripts/screenshot-langues.sh [FOLDER] [FACTOR...]
# Writes FOLDER/fenetre-<language>-<factor>x.png (default: build/captures, factors 1 1.5 2). The
# language comes from a configuration folder of the script's own, as a user's kept choice.
# Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ -x build/app/zarkane ] || bash scripts/build.sh

arguments_captures 1 1.5 2 -- "$@"
demarrer_xvfb 3000x2200
config="$(mktemp -d)"
a_la_sortie "rm -rf '$config'"
mkdir -p "$config/Zarkane"

for langue in ar en; do
  printf '[interface]\nlangue=%s\n' "$langue" >"$config/Zarkane/zarkane.ini"
  for f in "${facteurs[@]}"; do
    titre_fenetre="Zarkane 6.01"  # the rest of the title is in the language shown
    XDG_CONFIG_HOME="$config" QT_SCALE_FACTOR="$f" build/app/zarkane &
    pid=$!
    a_la_sortie "kill $pid 2>/dev/null; wait $pid"
    attendre_fenetre
    sleep 1
    # Map pixel (280, 26) is inside Alger; right to left, the map stands after the list (181 px).
    eval "$(xdotool getwindowgeometry --shell "$fenetre")"
    decalage=0
    [ "$langue" = ar ] && decalage=181
    read -r x y < <(awk -v f="$f" -v h="$HEIGHT" -v d="$decalage" \
      'BEGIN { m = h - 593 * f; printf "%d %d\n", (d + 280.5) * f, m + 26.5 * f }')
    xdotool mousemove --window "$fenetre" "$x" "$y" click 1
    xdotool mousemove --window "$fenetre" 5 5
    sleep 0.5
    import -window "$fenetre" "$dossier/fenetre-$langue-${f}x.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$dossier/fenetre-$langue-${f}x.png"
  done
done
