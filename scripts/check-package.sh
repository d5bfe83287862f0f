#!/usr/bin/env bash
# Builds and checks the Debian package (scripts/package.sh), then tries it as a user would:
# installs it with apt-get, starts the installed program offscreen, checks it still runs a
# few seconds later, asks it to end (SIGTERM, as a session does) and checks it ends with
# status 0, then purges the package. Needs root or sudo; CI runs it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

paquet=$(bash scripts/package.sh | tail -n 1)
echo "== $paquet"
dpkg-deb --field "$paquet" Package Version Architecture Depends

export DEBIAN_FRONTEND=noninteractive
journal=$(mktemp)
pid=""
nettoyer() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  en_root apt-get purge -y zarkane >/dev/null 2>&1 || true
  rm -f "$journal"
}
a_la_sortie nettoyer
echoue() {
  echo "check-package: FAILED: $*" >&2
  cat "$journal" >&2
  exit 1
}

reparer_dpkg
en_root apt-get install -y --no-install-recommends "./$paquet"
[ "$(command -v zarkane)" = /usr/bin/zarkane ] || echoue "zarkane n'est pas dans /usr/bin"

QT_QPA_PLATFORM=offscreen /usr/bin/zarkane >"$journal" 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { wait "$pid" && statut=0 || statut=$?; pid=""; echoue "le programme s'est arrêté seul (statut $statut)"; }
echo "== zarkane tourne encore après 3 s ; SIGTERM"
kill -TERM "$pid"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && echoue "le programme tourne encore 10 s après SIGTERM"
wait "$pid" && statut=0 || statut=$?
pid=""
[ "$statut" -eq 0 ] || echoue "le programme a fini avec le statut $statut au lieu de 0"
echo "== zarkane a fini proprement (statut 0)"

en_root apt-get purge -y zarkane
if dpkg-query -W -f='${Status}' zarkane 2>/dev/null | grep -q "install ok installed"; then
  echoue "le paquet est encore installé"
fi
[ ! -e /usr/bin/zarkane ] || echoue "/usr/bin/zarkane reste après la suppression"
echo "check-package: OK"
