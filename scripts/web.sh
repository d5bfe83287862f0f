#!/usr/bin/env bash
# Zarkane in the browser: the same core compiled to WebAssembly by emscripten.
#   bash scripts/web.sh build      installs what is missing and builds the site into build-web/site/
#   bash scripts/web.sh            the same, then serves it at http://127.0.0.1:8048/ until stopped
#   bash scripts/web.sh test       builds, then runs the conversion table under node and the
#                                  browser tests (Playwright driving Debian's chromium)
#   bash scripts/web.sh bench [s]  builds, then measures, s seconds of idle (see bench/README.md)
#   bash scripts/web.sh captures   builds, then takes screenshots into build-web/captures/
#   bash scripts/web.sh lint       checks the JavaScript of web/ and tests/web/: its layout
#                                  (Prettier) and ESLint's rules; fails on the first fault
#   bash scripts/web.sh format     puts that JavaScript into Prettier's layout
set -euo pipefail
source "$(dirname "$0")/lib.sh"
commande=${1:-serve}

paquets_npm() {
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
}

case "$commande" in
  lint | format)
    # Prettier and ESLint, from tests/web's packages; the page's, its tools' and tests' files.
    command -v npm >/dev/null || installer_paquets npm
    paquets_npm
    outils=tests/web/node_modules/.bin
    fichiers=('web/**/*.{js,mjs}' 'tests/web/*.{js,mjs}')
    if [ "$commande" = format ]; then
      "$outils/prettier" --write --log-level=warn "${fichiers[@]}"
    else
      "$outils/prettier" --check --log-level=warn "${fichiers[@]}"
      "$outils/eslint" -c tests/web/eslint.config.js web tests/web
    fi
    exit 0
    ;;
esac

bash scripts/setup.sh emscripten chromium libgtest-dev python3-fonttools python3-brotli
# Emscripten's optimizer finds its acorn module only there when node is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Compiling is shared with other work on small machines.
export CMAKE_BUILD_PARALLEL_LEVEL=${ZARKANE_WEB_JOBS:-2}

construire_site() {
  # emcmake gives the preset emscripten's toolchain.
  [ -f build-web/cmake/CMakeCache.txt ] || emcmake cmake --preset web >/dev/null
  cmake --build --preset web
  # The about box's pictures as PNG; the icons, with the sizes an installed web app needs.
  local images=build-web/images
  rm -rf "$images" && mkdir -p "$images"
  convert images/logo.bmp "png:$images/logo.png"
  convert images/sortie.bmp "png:$images/sortie.png"
  # The map's 1× picture as the page shows it before its program is ready (same pixels).
  convert atlas/map/algerie.bmp -strip "png:$images/carte.png"
  cp images/zarkane-16.png images/zarkane-32.png images/zarkane-48.png images/zarkane-256.png "$images/"
  convert images/zarkane-256.png -filter Lanczos -resize 192x192 -strip "png:$images/zarkane-192.png"
  convert images/zarkane-256.png -filter Lanczos -resize 512x512 -strip -colors 255 "png8:$images/zarkane-512.png"
  # Maskable icons for Android's launcher, which cuts them to its own shape: the icon within the
  # middle 60 %, inside any shape's safe circle, on the page's blue.
  local taille
  for taille in 192 512; do
    convert -size "${taille}x${taille}" xc:'#3a6ea5' \( images/zarkane-256.png -filter Lanczos \
      -resize "$((taille * 6 / 10))x$((taille * 6 / 10))" \) -gravity center -composite -strip \
      "png:$images/zarkane-masquable-$taille.png"
  done
  # The Arabic font, cut from the installed package's.
  # Debian's python, which has the packages' fontTools and brotli.
  /usr/bin/python3 web/outils/police.py build-web/polices
  paquets_npm # zxing-wasm, which the site carries
  node web/outils/assembler.mjs build-web/cmake/web "$images" build-web/polices build-web/site
}

case "$commande" in
  build)
    construire_site
    ;;
  serve)
    construire_site
    exec node web/serveur.mjs build-web/site 8048
    ;;
  test)
    construire_site
    cmake --build build-web/cmake --target conversion_tests_web
    node --no-experimental-fetch build-web/cmake/web/conversion_tests_web.cjs
    paquets_npm
    # The page's scripts that call the module get it as the page gives it (tests/web/module-node.mjs).
    node --import ./tests/web/module-node.mjs --test tests/web/
    ;;
  bench)
    construire_site
    # The fill measure, by emscripten and natively, both at -O2.
    cmake --build build-web/cmake --target remplissage_mesure
    configurer web-natif
    cmake --build --preset web-natif
    paquets_npm
    node tests/web/mesures.mjs "${2:-30}"
    # The start against the 1× picture alone: phone and desktop, CPU ×1 and ×4, 3 cold loads each.
    node tests/web/mesures-demarrage.mjs 3
    ;;
  captures)
    construire_site
    paquets_npm
    node tests/web/captures.mjs
    ;;
  *)
    echo "usage : bash scripts/web.sh [build|serve|test|bench|captures|lint|format]" >&2
    exit 2
    ;;
esac
