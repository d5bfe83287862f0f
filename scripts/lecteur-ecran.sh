#!/usr/bin/env bash
# What a screen reader reads, over AT-SPI, after one learning choice and around one quiz
# answer, then in the 69-wilaya edition with the Arabic names.
# `lecteur-ecran.sh serie`: instead, the accessibility events and the tree through one whole
# series of "Situer sur la carte" (mouse and keyboard answers, the end box, the replay of the
# mistakes, "Terminer"), then three answers in "Numéros des wilayas"; fails when the map's
# cursor names a wilaya in Situer (scripts/lecteur-serie.py). Runs the program under Xvfb
# with openbox and its own D-Bus session. Needs xvfb, openbox, xdotool, at-spi2-core and
# python3-pyatspi. Developer tool, not part of the tests.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ -x build/app/zarkane ] || bash scripts/build.sh

# A D-Bus session of its own, for the accessibility bus.
if [ -z "${ZARKANE_SESSION_DBUS:-}" ]; then
  exec env ZARKANE_SESSION_DBUS=1 dbus-run-session -- bash "$0" "$@"
fi

lire() { /usr/bin/python3 scripts/lecteur-ecran.py "$1"; }

demarrer_xvfb 1280x1024
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
a_la_sortie "kill $! 2>/dev/null"
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/app/zarkane >/dev/null 2>&1 &
a_la_sortie "kill $!; wait $!"
attendre_fenetre
sleep 1

if [ "${1:-}" = serie ]; then
  journal=$(mktemp)
  a_la_sortie "rm -f '$journal'"
  /usr/bin/python3 scripts/lecteur-serie.py ecouter "$journal" &
  a_la_sortie "kill $!"
  sleep 1
  etat=0
  /usr/bin/python3 scripts/lecteur-serie.py conduire "$journal" || etat=$?
  sleep 0.5
  cat "$journal"
  exit "$etat"
fi

lire "au démarrage"

# Learning: "Oran" typed in the list (type-ahead), which is a choice like a click.
xdotool key --window "$fenetre" o r a n
sleep 1
lire "apprentissage, Oran choisie"

# Quiz through the keyboard: Alt+A opens "Aide", Left twice goes to "Mode" (past "Carte"),
# Down to "interrogation".
xdotool key alt+a; sleep 0.4; xdotool key Left Left; sleep 0.4; xdotool key Down; sleep 0.3; xdotool key Return
sleep 1
xdotool key Return  # the introduction box
sleep 1
lire "interrogation, question posée"

# The first question asks Tissemsilt (row 37, visible without scrolling): a click on it in
# the list answers. The list starts at x 512 of the client area, rows are 13 pixels high,
# under the menu bar.
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
menu=$((HEIGHT - 593))
xdotool mousemove --window "$fenetre" 560 $((menu + 1 + 37 * 13 + 6)) click 1
sleep 1
lire "interrogation, après la réponse (boîte « Voulez vous continuer » ouverte)"
xdotool key alt+n
sleep 0.5

# "Carte": Alt+A, Left to "Carte" (its first item active), Down twice to "69 wilayas (2027)";
# then again, Down three times to "Noms en arabe" (the separator is skipped).
xdotool key alt+a; sleep 0.4; xdotool key Left; sleep 0.4; xdotool key Down Down; sleep 0.3; xdotool key Return
sleep 1
xdotool key alt+a; sleep 0.4; xdotool key Left; sleep 0.4; xdotool key Down Down Down; sleep 0.3; xdotool key Return
sleep 1
xdotool key --window "$fenetre" b o u
sleep 1
lire "69 wilayas, noms en arabe, « bou » tapé dans la liste (Bouira)"
