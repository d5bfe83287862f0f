#!/usr/bin/env bash
# Builds the Debian package build-package/zarkane_<version>_<arch>.deb and checks it with
# lintian (no error, no warning), desktop-file-validate and appstreamcli validate --pedantic.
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
echo "== desktop-file-validate" >&2
desktop-file-validate "$contenu"/usr/share/applications/org.zarkane.zarkane.desktop >&2
# --no-net: the screenshots' addresses are not fetched (the project has no site yet, see
# ZARKANE_SITE_URL in packaging/CMakeLists.txt).
echo "== appstreamcli validate --pedantic --no-net" >&2
appstreamcli validate --pedantic --no-net "$contenu"/usr/share/metainfo/org.zarkane.zarkane.metainfo.xml >&2
echo "$paquet"
