#!/usr/bin/env bash
# zarkane --fiche …: the PDF of each kind of sheet (A4, one page or a key's two, fonts embedded,
# no picture, the names in both scripts), then the refusals (bad options, unwritable paths) with their
# messages and exit statuses. Usage: ligne-de-commande.sh <zarkane> <fiches_noms>
set -uo pipefail
zarkane=$1
noms_de=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echecs=0
echouer() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }
# No display: the command line must not need one.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# carte fiche noms serie langue: every kind, every map, both languages.
while read -r carte fiche noms serie langue; do
  pdf="$tmp/$carte-$fiche-$noms-$serie-$langue.pdf"
  if ! "$zarkane" --fiche "$fiche" --carte "$carte" --noms "$noms" --serie "$serie" --langue "$langue" \
    --sortie "$pdf" >"$tmp/sortie.txt" 2>&1; then
    echouer "$carte $fiche $noms $serie $langue : $(cat "$tmp/sortie.txt")"
    continue
  fi
  grep -q "Fiche écrite : $pdf" "$tmp/sortie.txt" || echouer "$pdf : message « $(cat "$tmp/sortie.txt") »"
  info=$(pdfinfo "$pdf")
  grep -Eq '^Page size: +595(\.[0-9]+)? x 84[12](\.[0-9]+)? pts \(A4\)' <<<"$info" || echouer "$pdf : pas en A4"
  # One page; a key whose table has no room under its map (all names) has it on a second one.
  pages=1
  [ "$fiche" = corrige ] && [ "$noms" = tous ] && pages=2
  grep -Eq "^Pages: +$pages\$" <<<"$info" || echouer "$pdf : pas $pages page(s)"
  # Every font embedded (column "emb"), and at least one font.
  polices=$(pdffonts "$pdf" | tail -n +3)
  [ -n "$polices" ] || echouer "$pdf : aucune police"
  if awk '{ if ($(NF-4) != "yes") exit 1 }' <<<"$polices"; then :; else echouer "$pdf : police non incorporée : $polices"; fi
  # The map drawn as vectors: no picture at all.
  [ "$(pdfimages -list "$pdf" | tail -n +3 | wc -l)" = 0 ] || echouer "$pdf : contient une image"
  pdftotext "$pdf" "$tmp/texte.txt"
  pdftotext -layout "$pdf" "$tmp/lignes.txt"
  "$noms_de" "$carte" "$fiche" "$noms" "$serie" "$langue" >"$tmp/attendus.txt"
  python3 - "$tmp/texte.txt" "$tmp/lignes.txt" "$tmp/attendus.txt" "$fiche" "$langue" <<'PY' || echouer "$pdf : noms manquants"
import sys, unicodedata
texte, lignes, attendus, fiche, langue = sys.argv[1:]
# Arabic comes out of the PDF in its joined forms: NFKC gives the letters back. Spaces aside.
def net(s):
    return "".join(unicodedata.normalize("NFKC", s).split())
lu = net(open(texte, encoding="utf-8").read())
# Laid out as printed: rows of the list, left to right.
enLignes = net(open(lignes, encoding="utf-8").read())
faux, place = [], 0
for ligne in open(attendus, encoding="utf-8").read().splitlines():
    numero, francais, arabe = ligne.split("\t")
    # A key shows both scripts; a list of names to place, the sheet's.
    voulus = [francais, arabe] if fiche == "corrige" else [arabe if langue == "ar" else francais]
    for nom in voulus:
        if net(nom) not in lu and net(nom)[::-1] not in lu:
            faux.append(nom)
    # The list to place keeps the series' order, each name after its number.
    if fiche == "placer" and langue == "fr":
        i = enLignes.find(numero + net(francais), place)
        if i < 0:
            faux.append("ordre : " + francais)
        else:
            place = i
# Arabic as written, not in presentation forms (U+FB50–U+FDFF, U+FE70–U+FEFF): what a search or a
# copy finds. Direction marks and spaces aside.
brut = "".join(c for c in open(texte, encoding="utf-8").read() if not c.isspace() and c not in "\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069")
formes = sorted({c for c in brut if 0xFB50 <= ord(c) <= 0xFDFF or 0xFE70 <= ord(c) <= 0xFEFF})
if formes:
    faux.append("formes de présentation : " + " ".join("U+%04X" % ord(c) for c in formes))
if fiche == "corrige" or langue == "ar":
    for ligne in open(attendus, encoding="utf-8").read().splitlines():
        arabe = "".join(ligne.split("\t")[2].split())
        if arabe not in brut:
            faux.append("tel qu'écrit : " + arabe)
if faux:
    print("absents du PDF :", ", ".join(faux), file=sys.stderr)
    sys.exit(1)
PY
done <<'CAS'
48 muette 10 1 fr
58 muette 10 1 ar
69 placer 10 3 fr
48 placer 20 2 ar
58 placer tous 5 fr
69 corrige 10 3 fr
48 corrige tous 1 fr
58 corrige tous 1 ar
69 corrige tous 1 ar
CAS

# Refusals: status, then a piece of the message (stderr), for one changed option each.
mkdir -p "$tmp/dossier"
chmod a-w "$tmp/dossier"
while IFS='|' read -r statut message args; do
  eval "set -- $args"
  "$zarkane" "$@" >"$tmp/sortie.txt" 2>"$tmp/erreurs.txt"
  obtenu=$?
  [ "$obtenu" = "$statut" ] || echouer "zarkane $args : statut $obtenu au lieu de $statut"
  grep -qF -- "$message" "$tmp/erreurs.txt" || echouer "zarkane $args : message « $(cat "$tmp/erreurs.txt") »"
  [ "$statut" = 0 ] || grep -qF "Voir zarkane --help." "$tmp/erreurs.txt" || [ "$statut" = 1 ] ||
    echouer "zarkane $args : ne renvoie pas à l'aide"
done <<CAS
2|Valeur incorrecte pour --fiche : « rien ».|--fiche rien --sortie "$tmp/a.pdf"
2|Valeur incorrecte pour --carte : « 50 ».|--fiche placer --carte 50 --sortie "$tmp/a.pdf"
2|Valeur incorrecte pour --noms : « 15 ».|--fiche placer --noms 15 --sortie "$tmp/a.pdf"
2|Valeur incorrecte pour --serie : « 0 ».|--fiche placer --serie 0 --sortie "$tmp/a.pdf"
2|Valeur incorrecte pour --serie : « 1000 ».|--fiche corrige --serie 1000 --sortie "$tmp/a.pdf"
2|Valeur incorrecte pour --serie : « trois ».|--fiche corrige --serie trois --sortie "$tmp/a.pdf"
2|Valeur incorrecte pour --langue : « en ».|--fiche muette --langue en --sortie "$tmp/a.pdf"
2|Indiquez le fichier PDF à écrire avec --sortie.|--fiche muette
2|L'option --carte ne sert qu'avec --fiche.|--carte 58 --sortie "$tmp/a.pdf"
2|Ligne de commande incorrecte :|--fiche muette --couleur rouge --sortie "$tmp/a.pdf"
2|Ligne de commande incorrecte :|--fiche muette --sortie "$tmp/a.pdf" de-trop
1|Impossible d'écrire le fichier $tmp/absent/a.pdf|--fiche muette --sortie "$tmp/absent/a.pdf"
1|Impossible d'écrire le fichier $tmp/dossier|--fiche placer --sortie "$tmp/dossier"
CAS
[ -e "$tmp/a.pdf" ] && echouer "un refus a quand même écrit $tmp/a.pdf"
# Where root may write anyway, the read-only folder proves nothing: only then is it skipped.
if [ "$(id -u)" != 0 ]; then
  "$zarkane" --fiche muette --sortie "$tmp/dossier/a.pdf" 2>"$tmp/erreurs.txt"
  [ $? = 1 ] && grep -qF "Impossible d'écrire le fichier" "$tmp/erreurs.txt" || echouer "dossier en lecture seule accepté"
fi

# The help: every option and a complete example.
"$zarkane" --help >"$tmp/aide.txt" || echouer "--help : statut non nul"
for o in --fiche --carte --noms --serie --langue --sortie \
  "Exemple : zarkane --fiche placer --carte 58 --noms 20 --serie 3 --langue ar --sortie fiche.pdf"; do
  grep -qF -- "$o" "$tmp/aide.txt" || echouer "--help ne dit pas « $o »"
done
[ "$echecs" = 0 ] && echo "ligne de commande : tout est conforme"
exit $echecs
