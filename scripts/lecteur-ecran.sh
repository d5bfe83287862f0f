#!/usr/bin/env bash
# What a screen reader reads, over AT-SPI, after one learning choice and around one quiz
# answer. Runs the program under Xvfb with openbox and its own D-Bus session. Needs xvfb,
# openbox, xdotool, at-spi2-core and python3-pyatspi. Developer tool, not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/app/zarkane ] || bash scripts/build.sh

if [ -z "${ZARKANE_SOUS_XVFB:-}" ]; then
  exec env ZARKANE_SOUS_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$0" "$@"
fi

lire() { /usr/bin/python3 scripts/lecteur-ecran.py "$1"; }

openbox >/dev/null 2>&1 &
wm=$!
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/app/zarkane >/dev/null 2>&1 &
pid=$!
trap 'kill $pid $bus $wm 2>/dev/null || true' EXIT
fenetre=""
for _ in $(seq 50); do
  fenetre=$(xdotool search --name "Zarkane 6.01" 2>/dev/null | head -n 1) && [ -n "$fenetre" ] && break
  sleep 0.2
done
[ -n "$fenetre" ] || { echo "lecteur-ecran: la fenêtre n'est pas apparue" >&2; exit 1; }
sleep 1
lire "au démarrage"

# Learning: "Oran" typed in the list (type-ahead), which is a choice like a click.
xdotool key --window "$fenetre" o r a n
sleep 1
lire "apprentissage, Oran choisie"

# Quiz through the keyboard: Alt+A opens "Aide", Left goes to "Mode", Down to "interrogation".
xdotool key alt+a; sleep 0.4; xdotool key Left; sleep 0.4; xdotool key Down; sleep 0.3; xdotool key Return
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
