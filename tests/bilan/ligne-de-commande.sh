#!/usr/bin/env bash
# zarkane --bilan …: a class of four pupils (two of them on a shared PC's file) and a broken
# file gives an A4 report naming every pupil, the wilaya nobody knows and the commonest
# confusion, the broken file named on the error output; then the refusals and their statuses.
# Usage: ligne-de-commande.sh <zarkane>
set -uo pipefail
zarkane=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echecs=0
echouer() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# Rows from 0: 0 Adrar (wilaya 1), 1 Chlef, 2 Laghouat, 11 Tébessa (12), 15 Alger (16). Tébessa is asked of all four
# and known by none; three pupils took Tébessa and Alger for each other.
classe=$tmp/remises
mkdir -p "$classe"
printf 'zarkane-progres 1\neleve Amel\ncarnet 48 situer\nw 0 1 1 j\nw 11 2 0 ff 15:2\nw 15 1 1 j\nfin 6\n' >"$classe/amel.txt"
printf 'zarkane-progres 1\neleve Badr\ncarnet 48 situer\nw 0 2 2 jj\nw 1 1 1 j\nw 11 1 0 f 15:1\nfin 6\n' >"$classe/badr.txt"
printf '%s\n' 'zarkane-progres 1' 'eleve Chems' 'carnet 48 situer' 'w 11 1 0 f 2:1' 'w 15 1 1 j' \
  'eleve Dalia' 'carnet 48 situer' 'w 0 1 0 f 1:1' 'w 11 3 1 fjf 15:2' 'fin 9' >"$classe/pc-salle-2.txt"
# Cut short while written.
printf 'zarkane-progres 1\neleve Elyas\ncarnet 48 situer\nw 0 1 1' >"$classe/elyas.txt"

pdf=$tmp/bilan.pdf
"$zarkane" --bilan "$classe" --sortie "$pdf" >"$tmp/sortie.txt" 2>"$tmp/erreurs.txt"
statut=$?
[ "$statut" = 0 ] || echouer "bilan : statut $statut ($(cat "$tmp/erreurs.txt"))"
grep -qF "$classe/elyas.txt" "$tmp/erreurs.txt" || echouer "le fichier coupé n'est pas nommé : $(cat "$tmp/erreurs.txt")"
grep -qF "incomplet" "$tmp/erreurs.txt" || echouer "le fichier coupé sans sa raison : $(cat "$tmp/erreurs.txt")"
[ "$(grep -vc QStandardPaths "$tmp/erreurs.txt")" = 1 ] || echouer "d'autres fichiers refusés : $(cat "$tmp/erreurs.txt")"
grep -qF "Bilan écrit : $pdf (4 élèves)." "$tmp/sortie.txt" || echouer "message « $(cat "$tmp/sortie.txt") »"
grep -Eq '^Page size: +595(\.[0-9]+)? x 84[12](\.[0-9]+)? pts \(A4\)' <<<"$(pdfinfo "$pdf" 2>&1)" || echouer "pas en A4"
pdftotext -layout "$pdf" "$tmp/texte.txt"
for attendu in Amel Badr Chems Dalia "12 Tébessa — connue de 0 sur 4" "Tébessa ↔ Alger : 3 élève(s), 5 fois" \
  "Situer sur la carte" "Fichier non lu : $classe/elyas.txt"; do
  grep -qF -- "$attendu" "$tmp/texte.txt" || echouer "le bilan ne dit pas « $attendu »"
done
# The commonest confusion comes first.
premiere=$(grep -A1 "Les confusions les plus fréquentes" "$tmp/texte.txt" | tail -1)
grep -qF "Tébessa ↔ Alger" <<<"$premiere" || echouer "première confusion : « $premiere »"

# The other languages, and the files named one by one (as a shell's wildcard gives them).
for langue in ar en; do
  "$zarkane" --bilan "$classe"/amel.txt "$classe"/pc-salle-2.txt --langue "$langue" --sortie "$tmp/$langue.pdf" \
    >/dev/null 2>"$tmp/erreurs.txt" || echouer "bilan en $langue : $(cat "$tmp/erreurs.txt")"
  pdftotext "$tmp/$langue.pdf" "$tmp/$langue.txt"
  for nom in Amel Chems Dalia; do grep -qF "$nom" "$tmp/$langue.txt" || echouer "bilan en $langue sans $nom"; done
done
grep -qF "Class report" "$tmp/en.txt" || echouer "bilan en anglais sans son titre"

# Refusals: status, then a piece of the error output.
mkdir -p "$tmp/casses"
cp "$classe/elyas.txt" "$tmp/casses/"
while IFS='|' read -r statut message args; do
  eval "set -- $args"
  "$zarkane" "$@" >/dev/null 2>"$tmp/erreurs.txt"
  obtenu=$?
  [ "$obtenu" = "$statut" ] || echouer "zarkane $args : statut $obtenu au lieu de $statut"
  grep -qF -- "$message" "$tmp/erreurs.txt" || echouer "zarkane $args : message « $(cat "$tmp/erreurs.txt") »"
done <<CAS
1|Aucun fichier de progrès n'a pu être lu.|--bilan "$tmp/casses" --sortie "$tmp/a.pdf"
1|$tmp/absent|--bilan "$tmp/absent" --sortie "$tmp/a.pdf"
1|Impossible d'écrire le fichier $tmp/non/a.pdf|--bilan "$classe" --sortie "$tmp/non/a.pdf"
2|Valeur incorrecte pour --exercice : « carte ».|--bilan "$classe" --exercice carte --sortie "$tmp/a.pdf"
2|Valeur incorrecte pour --carte : « 50 ».|--bilan "$classe" --carte 50 --sortie "$tmp/a.pdf"
2|Valeur incorrecte pour --langue : « de ».|--bilan "$classe" --langue de --sortie "$tmp/a.pdf"
2|Indiquez le fichier PDF à écrire avec --sortie.|--bilan "$classe"
2|L'option --noms ne sert qu'avec --fiche.|--bilan "$classe" --noms 10 --sortie "$tmp/a.pdf"
2|--fiche et --bilan ne vont pas ensemble.|--bilan "$classe" --fiche muette --sortie "$tmp/a.pdf"
2|L'option --exercice ne sert qu'avec --bilan.|--fiche muette --exercice numeros --sortie "$tmp/a.pdf"
CAS
[ -e "$tmp/a.pdf" ] && echouer "un refus a quand même écrit $tmp/a.pdf"

"$zarkane" --help >"$tmp/aide.txt" || echouer "--help : statut non nul"
for o in --bilan --exercice "zarkane --bilan remises/"; do
  grep -qF -- "$o" "$tmp/aide.txt" || echouer "--help ne dit pas « $o »"
done
[ "$echecs" = 0 ] && echo "bilan en ligne de commande : tout est conforme"
exit $echecs
