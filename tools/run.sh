#!/usr/bin/env bash
# Builds Tillory.exe and its help page, copies both into a folder of their
# own and starts Tillory there under Wine.  Tillory keeps CKdata and CKoptions beside the exe.
# Usage: tools/run.sh [FOLDER]      (default: ~/Tillory)
# Environment: TILLORY_WINEPREFIX (default ~/.tillory-wine), TILLORY_BUILD.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TILLORY_BUILD:-$root/build}
folder=${1:-$HOME/Tillory}
prefix=${TILLORY_WINEPREFIX:-$HOME/.tillory-wine}

"$root/tools/install-deps.sh"

cmake -S "$root" -B "$build/win" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build/win" --target Tillory help_page -j "$(nproc)"

mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
cp "$build/win/Tillory.exe" "$folder/Tillory.exe"
cp "$build/win/TilloryHelp.html" "$folder/TilloryHelp.html"  # F1 opens it
echo "Starting $folder/Tillory.exe (Wine prefix $prefix)"

# The prefix is made on first use, set up as for the tests; no time limit for
# an interactive run.
run=("$root/tools/wine-run.sh" "$prefix" "$folder/Tillory.exe")
cd "$folder"
if [ -z "${DISPLAY:-}" ]; then
  echo "No DISPLAY: running on a virtual X server (xvfb-run)."
  TILLORY_WINE_TIMEOUT=0 exec xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
fi
TILLORY_WINE_TIMEOUT=0 exec "${run[@]}"
