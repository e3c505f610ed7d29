#!/usr/bin/env bash
# Takes the user guide's pictures again (through the end-to-end harness, on
# a virtual screen) into docs/guide/, then rebuilds the help page.
# Usage: tools/guide-screenshots.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TILLORY_BUILD:-$root/build}

"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build/win" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build/win" --target Tillory tillory_drive -j "$(nproc)"

export TILLORY_SHOTS=$root/docs/guide TILLORY_ROOT=$root
export TILLORY_EXE=$build/win/Tillory.exe TILLORY_DRIVE=$build/win/e2e/tillory_drive.exe
export E2E_TEMPLATE=$build/win/e2e-template E2E_WORK=$build/win/e2e-work
mkdir -p "$TILLORY_SHOTS"
unset DISPLAY
bash "$root/tests/e2e/workflow_screenshots.sh"
bash "$root/tests/e2e/guide_screenshots.sh"
bash "$root/tests/e2e/reports_window.sh"
cmake --build "$build/win" --target help_page
echo "Pictures in $TILLORY_SHOTS; help page $build/win/TilloryHelp.html"
