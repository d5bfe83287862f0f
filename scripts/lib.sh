# Sourced by every script of this folder:  source "$(dirname "$0")/lib.sh"
# Moves to the repository's root (dossier_appel keeps the caller's folder for relative
# arguments) and gives the scripts' common pieces: Debian packages, the builds by preset
# (CMakePresets.json), commands run at exit, Xvfb with a window manager.

dossier_appel=$PWD
racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$racine"

# The main window's title, as the program sets it: the catalogue's.
titre_fenetre=$(sed -n '/^msgctxt "TitreFenetre"/{n;s/^msgid "\(.*\)"$/\1/p;q}' textes/zarkane.pot)

# As many build and test jobs as cores, unless the caller says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
# Object files are shared between checkouts of the repository: paths relative to the root, and
# the build folder left out of the hash of -g builds (their debug information then names the
# checkout that compiled them first).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$racine}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# Runs a command as root: directly, or through sudo.
en_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Finishes what an interrupted dpkg left half done (a machine image may come with a package
# left unconfigured), without which apt-get refuses to install anything.
reparer_dpkg() {
  [ -z "$(dpkg --audit 2>/dev/null)" ] && return 0
  echo "dpkg a été interrompu : dpkg --configure -a" >&2
  en_root env DEBIAN_FRONTEND=noninteractive dpkg --configure -a >&2
}

# Installs those of the named Debian packages that are missing.
installer_paquets() {
  local manquants=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
  done
  ((${#manquants[@]})) || return 0
  echo "Installation des paquets manquants : ${manquants[*]}" >&2
  reparer_dpkg
  en_root apt-get update >&2
  en_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${manquants[@]}" >&2
}

# The build folder of a preset, as binaryDir in CMakePresets.json gives it (configurer checks
# that they agree).
dossier_de() {
  case $1 in
    default) echo build ;;
    web) echo build-web/cmake ;;
    web-natif) echo build-web/natif ;;
    *) echo "build-$1" ;;
  esac
}

# Configures a preset of CMakePresets.json, extra arguments going to cmake. The output goes to
# configuration.log in the build folder and is shown if the step fails.
configurer() {
  local preset=$1 dossier
  shift
  dossier=$(dossier_de "$preset")
  mkdir -p "$dossier"
  command -v ccache >/dev/null || installer_paquets ccache  # every preset compiles through it
  cmake --preset "$preset" "$@" >"$dossier/configuration.log" 2>&1 ||
    { cat "$dossier/configuration.log" >&2; return 1; }
  [ -f "$dossier/CMakeCache.txt" ] ||
    { echo "CMakePresets.json configure le preset $preset ailleurs que dans $dossier (voir dossier_de)" >&2; return 1; }
}

# Configures and builds a preset; its build preset names the targets.
construire() {
  configurer "$@"
  cmake --build --preset "$1"
}

# Commands run when the script ends, however it ends, last added first (a program before the
# display it shows on); a_la_sortie 'kill 123' adds one.
_a_la_sortie=()
a_la_sortie() { _a_la_sortie+=("$1"); }
_sortie() {
  local i
  for ((i = ${#_a_la_sortie[@]} - 1; i >= 0; i--)); do eval "${_a_la_sortie[i]}" 2>/dev/null || true; done
}
trap _sortie EXIT

# Starts Xvfb on a free display with a screen of the given size (1280x1024 by default) and
# openbox on it, exports DISPLAY, and returns once the window manager answers. Both end with
# the script.
demarrer_xvfb() {
  local taille=${1:-1280x1024} numero pid
  installer_paquets xvfb xauth openbox xdotool
  numero=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp 3>"$numero" >/dev/null 2>&1 &
  pid=$!
  a_la_sortie "kill $pid; wait $pid; rm -f '$numero'"
  for _ in $(seq 100); do
    [ -s "$numero" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "Xvfb n'a pas démarré" >&2; return 1; }
    sleep 0.1
  done
  [ -s "$numero" ] || { echo "Xvfb n'a pas donné son écran" >&2; return 1; }
  export DISPLAY=":$(head -n 1 "$numero")"
  openbox >/dev/null 2>&1 &
  a_la_sortie "kill $!; wait $!"
  # openbox answers once it manages the screen (its desktops are then known).
  for _ in $(seq 100); do
    xdotool get_num_desktops >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "openbox n'a pas démarré sur $DISPLAY" >&2
  return 1
}

# The screenshot scripts' arguments, [FOLDER] [FACTOR...]: sets `dossier` (made; default
# build/captures, a relative one taken from the caller's folder) and `facteurs` (default: the
# factors given before --).  Usage: arguments_captures 1 1.5 2 -- "$@"
arguments_captures() {
  local defaut=()
  while [ "$1" != -- ]; do defaut+=("$1"); shift; done
  shift
  dossier=build/captures
  [ -z "${1:-}" ] || dossier=$(cd "$dossier_appel" && realpath -m "$1")
  shift || true
  facteurs=("$@")
  [ ${#facteurs[@]} -gt 0 ] || facteurs=("${defaut[@]}")
  mkdir -p "$dossier"
}

# Waits for the program's main window and puts its id in `fenetre`.
attendre_fenetre() {
  fenetre=""
  for _ in $(seq 100); do
    fenetre=$(xdotool search --name "$titre_fenetre" 2>/dev/null | head -n 1) && [ -n "$fenetre" ] && return 0
    sleep 0.1
  done
  echo "$(basename "$0"): la fenêtre « $titre_fenetre » n'est pas apparue" >&2
  return 1
}
