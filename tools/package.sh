#!/usr/bin/env bash
# Makes the zip that goes on a stick: Tillory.exe (without debug symbols),
# its help page and a short read-me, in a folder "Tillory" inside the zip.
# Usage: tools/package.sh [OUTPUT.zip]     (default: build/Tillory.zip)
# Environment: TILLORY_BUILD; TILLORY_PACKAGE_PREBUILT=1 packs what
# build/win holds without building (the package test does that).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TILLORY_BUILD:-$root/build}
output=${1:-$build/Tillory.zip}

if [ "${TILLORY_PACKAGE_PREBUILT:-}" != 1 ]; then
  "$root/tools/install-deps.sh"
  cmake -S "$root" -B "$build/win" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$build/win" --target Tillory help_page -j "$(nproc)"
fi
for f in "$build/win/Tillory.exe" "$build/win/TilloryHelp.html"; do
  [ -f "$f" ] || { echo "package.sh: $f is missing" >&2; exit 1; }
done

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
x86_64-w64-mingw32-strip -o "$staging/Tillory.exe" "$build/win/Tillory.exe"
mkdir -p "$(dirname "$output")"
python3 - "$output" "$staging/Tillory.exe" "$build/win/TilloryHelp.html" "$root/tools/package-readme.txt" <<'PY'
import os, sys, zipfile
output, exe, page, readme = sys.argv[1:]
temporary = output + ".tmp"
with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as z:
    z.write(exe, "Tillory/Tillory.exe")
    z.write(page, "Tillory/TilloryHelp.html")
    # Opened with Notepad on Windows: CR LF line ends.
    text = open(readme, encoding="utf-8").read().replace("\r\n", "\n").replace("\n", "\r\n")
    z.writestr("Tillory/ReadMe.txt", text.encode("utf-8"))
os.replace(temporary, output)
PY
echo "$output"
