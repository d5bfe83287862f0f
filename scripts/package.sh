#!/usr/bin/env bash
# Builds the Debian package build-package/zarkane_<version>_<arch>.deb and checks it with
# lintian (no error, no warning), desktop-file-validate, appstreamcli validate --pedantic and
# validate-tree, hardening-check, and that the desktop entry's icon is shipped in every size.
# Two runs from the same sources give the same bytes: every time in the package is the date of
# the changelog's last entry (SOURCE_DATE_EPOCH).
# Prints the package's path on its last line.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bash scripts/setup.sh dpkg-dev file lintian desktop-file-utils appstream devscripts >&2

construction=$(dossier_de package)
# Debian's own compiler and linker flags (fortify, stack protector, relro, now, PIE), so the
# binary is hardened like a Debian-built one; the package preset reads them from the
# environment and its build type adds nothing to them.
# Debian 12's dpkg-buildflags does not have the last two yet: guards against stack clash and
# control-flow protection (CET) are added as a package's own flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CXXFLAGS_MAINT_APPEND="-fstack-clash-protection -fcf-protection"
eval "$(dpkg-buildflags --export=sh)"
# The files' times in the package, and those rcc records in the program's resources.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -STimestamp)
export SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH
construire package "$@" >&2
rm -f "$construction"/zarkane_*.deb
cpack --preset package >&2
paquet=$(ls "$construction"/zarkane_*.deb)

# The checks look at the files as the package ships them.
contenu=$(mktemp -d)
a_la_sortie "rm -rf '$contenu'"
dpkg-deb -x "$paquet" "$contenu"

echo "== lintian $paquet" >&2
lintian -I --fail-on error,warning "$paquet" >&2
id=org.zarkane.zarkane
echo "== desktop-file-validate" >&2
desktop-file-validate "$contenu/usr/share/applications/$id.desktop" >&2
# --no-net: the screenshots' addresses are not fetched (the project has no site yet, see
# ZARKANE_SITE_URL in packaging/CMakeLists.txt). validate-tree also checks that the
# metainfo's launchable is the desktop entry the package ships.
echo "== appstreamcli validate --pedantic --no-net" >&2
appstreamcli validate --pedantic --no-net "$contenu/usr/share/metainfo/$id.metainfo.xml" >&2
appstreamcli validate-tree --pedantic --no-net "$contenu" >&2
# Debian 12's own start files carry no CET note, so the linker leaves it out of every
# program (hardening-check says "Control flow integrity: no" of /usr/bin/ls too): the check
# is that the code has its landing pads. No libc call of the program can be fortified.
echo "== hardening-check" >&2
hardening-check --nocfprotection --nofortify "$contenu/usr/bin/zarkane" >&2
[ "$(objdump -d "$contenu/usr/bin/zarkane" | grep -c endbr64)" -gt 0 ] ||
  { echo "package: zarkane n'est pas construit avec -fcf-protection" >&2; exit 1; }
echo "== l'icône $id, dans chaque taille" >&2
grep -qx "Icon=$id" "$contenu/usr/share/applications/$id.desktop" ||
  { echo "package: l'entrée de bureau ne nomme pas l'icône $id" >&2; exit 1; }
for taille in 16 32 48 64 128 256; do
  test -f "$contenu/usr/share/icons/hicolor/${taille}x${taille}/apps/$id.png" ||
    { echo "package: icône $id absente en ${taille}x${taille}" >&2; exit 1; }
done
test -f "$contenu/usr/share/icons/hicolor/scalable/apps/$id.svg" ||
  { echo "package: icône $id absente en SVG" >&2; exit 1; }
echo "$paquet"
