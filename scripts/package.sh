#!/usr/bin/env bash
# Builds the Debian package build-package/zarkane_<version>_<arch>.deb and checks it with
# lintian (no error, no warning), desktop-file-validate, appstreamcli validate --pedantic and
# validate-tree, and that the desktop entry's icon is shipped in every size.
# Prints the package's path on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dpkg-dev file lintian desktop-file-utils appstream >&2

construction=build-package
# Debian's own compiler and linker flags (fortify, stack protector, relro, now, PIE), so the
# binary is hardened like a Debian-built one; the build type adds nothing to them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
drapeaux_cxx="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
drapeaux_ld="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B "$construction" -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$drapeaux_cxx" -DCMAKE_EXE_LINKER_FLAGS="$drapeaux_ld" \
  -DZARKANE_BUILD_TESTS=OFF -DZARKANE_BUILD_BENCH=OFF "$@" >&2
cmake --build "$construction" -j2 >&2
rm -f "$construction"/zarkane_*.deb
(cd "$construction" && cpack -G DEB >&2)
paquet=$(ls "$construction"/zarkane_*.deb)

# The checks look at the files as the package ships them.
contenu=$(mktemp -d)
trap 'rm -rf "$contenu"' EXIT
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
echo "== l'icône $id, dans chaque taille" >&2
grep -qx "Icon=$id" "$contenu/usr/share/applications/$id.desktop" ||
  { echo "package: l'entrée de bureau ne nomme pas l'icône $id" >&2; exit 1; }
for taille in 16 32 48 64 256; do
  test -f "$contenu/usr/share/icons/hicolor/${taille}x${taille}/apps/$id.png" ||
    { echo "package: icône $id absente en ${taille}x${taille}" >&2; exit 1; }
done
echo "$paquet"
