#!/usr/bin/env bash
# Takes the main window, the start-up screen and the dialogs again at 96, 144
# and 192 DPI, through the end-to-end scenario (tests/e2e/dpi_screenshots.sh).
# Usage: tools/dpi-screenshots.sh [FOLDER]  (default build/win/e2e-artifacts/dpi)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export TILLORY_SHOTS=$(mkdir -p "${1:-$root/build/win/e2e-artifacts/dpi}" && cd "${1:-$root/build/win/e2e-artifacts/dpi}" && pwd)
cmake --build "$root/build/win" -j 4 --target Tillory tillory_drive
bash "$root/tests/e2e/dpi_screenshots.sh"
