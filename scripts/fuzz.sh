#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for the given number of
# seconds (60 by default), starting from fuzz/graines/. Fails on the first finding; the input
# that caused it is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-60}"
bash scripts/setup.sh clang libclang-rt-14-dev

drapeaux="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$drapeaux" \
  -DZARKANE_BUILD_UI=OFF -DZARKANE_BUILD_TESTS=OFF -DZARKANE_BUILD_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_lecture_bmp fuzz_conversion fuzz_remplissage

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
for cible in lecture_bmp conversion remplissage; do
  corpus="build-fuzz/corpus/$cible"
  mkdir -p "$corpus"
  echo "== fuzz_$cible, ${secondes} s"
  (cd build-fuzz && "./fuzz/fuzz_$cible" -max_total_time="$secondes" -print_final_stats=1 \
     -timeout=10 -rss_limit_mb=2048 "corpus/$cible" "../fuzz/graines/$cible")
done
