# shellcheck shell=bash
# Shared by the scripts in this folder, which source it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

# A prefix of the project's own. Without the debugger a crashing program exits instead of waiting for it.
export WINEPREFIX=$build/wine
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
# No worker thread for Direct3D. At exit Wine may kill it while it holds a lock in libGLX, and the process then
# hangs until Wine kills that too, which loses its exit code.
export WINE_D3D_CONFIG=csmt=0

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# step TITLE COMMAND...
step() {
  echo "== $1"
  "${@:2}" || fail "$1"
}

# quiet_step TITLE COMMAND...: shows the command's output only if it fails.
quiet_step() {
  echo "== $1"
  mkdir -p "$build"
  "${@:2}" >"$build/step.log" 2>&1 || {
    cat "$build/step.log" >&2
    fail "$1"
  }
}

stop_wine() {
  wineserver --kill 2>/dev/null || true
  wineserver --wait
}

# build_preset PRESET TARGET...
build_preset() {
  quiet_step "Configuring the $1 build" cmake --preset "$1"
  quiet_step "Compiling the $1 build" cmake --build --preset "$1" --target "${@:2}"
}
