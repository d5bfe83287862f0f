#!/usr/bin/env bash
# The C++ layout of .clang-format.
#   bash scripts/format.sh check   fails, listing the files, when any differs from it
#   bash scripts/format.sh         puts every file into it
# The generated tables of atlas/map keep the generator's layout (their own .clang-format).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
command -v clang-format >/dev/null || installer_paquets clang-format
mapfile -t fichiers < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = check ]; then
  ecarts=()
  for f in "${fichiers[@]}"; do
    clang-format --style=file "$f" | cmp -s - "$f" || ecarts+=("$f")
  done
  if ((${#ecarts[@]})); then
    echo "Hors de la mise en page de .clang-format (bash scripts/format.sh les y met) :" >&2
    printf '  %s\n' "${ecarts[@]}" >&2
    exit 1
  fi
else
  clang-format --style=file -i "${fichiers[@]}"
fi
