#!/usr/bin/env bash
# Checks the catalogue with gettext's own tools, as a translator would use them: msgfmt --check
# on the source and on every translation, and msgmerge bringing each translation up to the
# source. Installs gettext where it is missing.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

command -v msgmerge >/dev/null || installer_paquets gettext
dossier=$(mktemp -d)
a_la_sortie "rm -rf '$dossier'"

# gettext warns about the header fields a translation team fills in; only errors fail.
msgfmt --check -o /dev/null textes/zarkane.pot 2> >(grep -v "header field" >&2)
for po in textes/*.po; do
  msgfmt --check -o /dev/null "$po" 2> >(grep -v "header field" >&2)
  msgmerge --quiet -o "$dossier/$(basename "$po")" "$po" textes/zarkane.pot
done
echo "check-catalogue: ok"
