#!/usr/bin/env bash
# The program under faults, from outside: options it does not know (no display), a worksheet
# on a full disk (a small tmpfs, mounted when run as root, skipped otherwise), four writers of
# one sheet, a sheet killed while written, and the window's start: nothing written, a signal
# with the start-up box open. Usage: pannes.sh <zarkane>
set -uo pipefail
zarkane=$1
tmp=$(mktemp -d)
monte=
nettoyer() {
  [ -n "$monte" ] && umount "$tmp/petit"
  rm -rf "$tmp"
}
trap nettoyer EXIT
echecs=0
echouer() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME=$tmp/donnees XDG_CONFIG_HOME=$tmp/config

# Options and arguments it does not know: status 2 and a message, no window, no display.
while read -r args; do
  # shellcheck disable=SC2086
  "$zarkane" $args >"$tmp/sortie.txt" 2>"$tmp/erreurs.txt"
  statut=$?
  [ "$statut" = 2 ] || echouer "zarkane $args : statut $statut au lieu de 2"
  grep -qF "Voir zarkane --help." "$tmp/erreurs.txt" || echouer "zarkane $args : message « $(cat "$tmp/erreurs.txt") »"
done <<'CAS'
--foo
-x
fiche.pdf
--fichier muette
-platform
-reverse fiche.pdf
CAS

# Whole or not at all: a sheet is whole when pdfinfo reads it and its text is one of the
# references'.
for i in 1 2 3 4; do
  "$zarkane" --fiche placer --serie "$i" --sortie "$tmp/ref-$i.pdf" >/dev/null || echouer "référence $i"
  pdftotext "$tmp/ref-$i.pdf" "$tmp/ref-$i.txt"
done
entiere() {
  pdfinfo "$1" >/dev/null 2>&1 || return 1
  pdftotext "$1" "$tmp/lu.txt" || return 1
  for i in 1 2 3 4; do cmp -s "$tmp/lu.txt" "$tmp/ref-$i.txt" && return 0; done
  return 1
}
sans_restes() { [ -z "$(find "$1" -maxdepth 1 -name '.*.tmp')" ]; }

# Four writers of one file, three times over: all done, one whole sheet, nothing left over.
for essai in 1 2 3; do
  pids=()
  for i in 1 2 3 4; do
    "$zarkane" --fiche placer --serie "$i" --sortie "$tmp/quatre.pdf" >/dev/null 2>&1 &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || echouer "quatre écrivains ($essai) : un statut non nul"; done
  entiere "$tmp/quatre.pdf" || echouer "quatre écrivains ($essai) : fiche mélangée ou coupée"
done
sans_restes "$tmp" || echouer "quatre écrivains : fichiers temporaires restés"

# Killed while writing over a good sheet: the old sheet or the new, whole; SIGTERM leaves
# nothing else behind.
cp "$tmp/ref-1.pdf" "$tmp/tue.pdf"
for attente in 0.05 0.1 0.2 0.3 0.4 0.6 0.8 1.2; do
  for signal in TERM KILL; do
    "$zarkane" --fiche placer --serie 2 --sortie "$tmp/tue.pdf" >/dev/null 2>&1 &
    p=$!
    sleep "$attente"
    kill -"$signal" "$p" 2>/dev/null
    wait "$p"
    entiere "$tmp/tue.pdf" || echouer "tué ($signal après $attente s) : fiche abîmée"
    if [ "$signal" = TERM ]; then
      sans_restes "$tmp" || echouer "tué (TERM après $attente s) : fichier temporaire resté"
    fi
    find "$tmp" -maxdepth 1 -name '.*.tmp' -delete
  done
done

# A full disk: no "Fiche écrite", status 1, our words; a good sheet there stays whole.
if [ "$(id -u)" = 0 ] && mkdir -p "$tmp/petit" &&
  mount -t tmpfs -o "size=$(($(stat -c %s "$tmp/ref-1.pdf") / 1024 + 16))k" tmpfs "$tmp/petit" 2>/dev/null; then
  monte=1
  cp "$tmp/ref-1.pdf" "$tmp/petit/fiche.pdf"
  for cible in fiche.pdf autre.pdf; do
    "$zarkane" --fiche placer --serie 2 --sortie "$tmp/petit/$cible" >"$tmp/sortie.txt" 2>"$tmp/erreurs.txt"
    statut=$?
    [ "$statut" = 1 ] || echouer "disque plein ($cible) : statut $statut au lieu de 1"
    grep -q "Fiche écrite" "$tmp/sortie.txt" && echouer "disque plein ($cible) : « $(cat "$tmp/sortie.txt") »"
    grep -qF "il n'y a plus de place sur le disque" "$tmp/erreurs.txt" ||
      echouer "disque plein ($cible) : message « $(cat "$tmp/erreurs.txt") »"
  done
  cmp -s "$tmp/ref-1.pdf" "$tmp/petit/fiche.pdf" || echouer "disque plein : la fiche déjà là est abîmée"
  [ "$(ls -A "$tmp/petit")" = fiche.pdf ] || echouer "disque plein : restes « $(ls -A "$tmp/petit") »"
else
  echo "disque plein : sauté (il faut être root pour monter un petit tmpfs)"
fi

# The window (offscreen). Runs `zarkane`, sends a signal after `attente` seconds, gives the status.
fenetre() {
  local signal=$1 attente=$2 p
  QT_QPA_PLATFORM=offscreen "$zarkane" >"$tmp/fenetre.txt" 2>&1 &
  p=$!
  sleep "$attente"
  kill -"$signal" "$p"
  wait "$p"
}
# A start and nothing answered: nothing written, not even a folder.
fenetre TERM 3
statut=$?
[ "$statut" = 0 ] || echouer "fenêtre, SIGTERM : statut $statut au lieu de 0"
[ -z "$(find "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" -mindepth 1 2>/dev/null)" ] ||
  echouer "un démarrage a écrit : $(find "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" -mindepth 1)"
fenetre HUP 3
statut=$?
[ "$statut" = 0 ] || echouer "fenêtre, SIGHUP : statut $statut au lieu de 0"
# The start-up box (an unreadable file set aside) open: the signal ends the program as well.
for signal in TERM INT HUP; do
  mkdir -p "$XDG_DATA_HOME/zarkane"
  echo "pas un fichier de progrès" >"$XDG_DATA_HOME/zarkane/progres.txt"
  fenetre "$signal" 4
  statut=$?
  [ "$statut" = 0 ] || echouer "boîte du démarrage ouverte, SIG$signal : statut $statut au lieu de 0"
  ls "$XDG_DATA_HOME/zarkane"/progres-illisible-*.txt >/dev/null 2>&1 ||
    echouer "boîte du démarrage ouverte, SIG$signal : rien mis de côté"
  rm -rf "$XDG_DATA_HOME"
done

[ "$echecs" = 0 ] && echo "pannes : tout est conforme"
exit $echecs
