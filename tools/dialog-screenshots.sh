#!/usr/bin/env bash
# Photographs the intro screen and the About box under Xvfb into docs/.
# Needs a Windows build folder with the layer libraries (cmake --build BUILD
# --target tillory_shell).  Usage: tools/dialog-screenshots.sh [BUILD]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/win}" && pwd)
work=$build/dialog_screenshots
mkdir -p "$work"

x86_64-w64-mingw32-windres -I "$root/resources" "$root/resources/tillory.rc" -O coff -o "$work/resources.o"
x86_64-w64-mingw32-g++-posix -std=c++17 -O1 -mwindows -static -DWIN32_LEAN_AND_MEAN -DNOMINMAX \
    -D_WIN32_WINNT=0x0601 -I "$root" "$root/tools/dialog_screenshots/show_dialog.cpp" "$work/resources.o" \
    "$build/libtillory_shell.a" "$build/libtillory_workflows.a" "$build/libtillory_window_kit.a" \
    "$build/libtillory_register_view.a" "$build/libtillory_storage.a" "$build/libtillory_win_base.a" \
    "$build/libtillory_storage_formats.a" "$build/libtillory_core.a" \
    -luser32 -lgdi32 -lcomdlg32 -lshell32 -lbcrypt -lwinmm -o "$work/show_dialog.exe"

xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
  exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
  xvfb_pid=$!
  read -r display_number <&3
  export DISPLAY=":$display_number"
fi
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; true; }
trap cleanup EXIT

winwork=$(echo "Z:$work" | sed 's#/#\\#g')
for name in intro about; do
  rm -f "$work/$name.ready" "$work/$name.done"
  TILLORY_WINE_TIMEOUT=60 "$root/tools/wine-run.sh" "$build/wineprefix" "$work/show_dialog.exe" "$name" "$winwork" &
  pid=$!
  for _ in $(seq 1 300); do [ -f "$work/$name.ready" ] && break; sleep 0.1; done
  if [ ! -f "$work/$name.ready" ]; then echo "no $name dialog appeared" >&2; kill "$pid"; exit 1; fi
  read -r x y w h < "$work/$name.ready"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$root/docs/$name-$([ $name = intro ] && echo screen || echo box).png"
  touch "$work/$name.done"
  wait "$pid"
done
echo "wrote docs/intro-screen.png and docs/about-box.png"
