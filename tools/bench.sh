#!/usr/bin/env bash
# Builds the native benchmarks (bench/*.cpp) without sanitizers and runs each.
# Further benchmark runs go at the end of this file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TILLORY_BUILD:-$root/build}/bench

cmake -S "$root" -B "$build" -G Ninja -DTILLORY_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
native=()
for src in "$root"/bench/*.cpp; do
  [ -e "$src" ] || continue
  native+=("bench_$(basename "$src" .cpp)")
done
if [ ${#native[@]} -gt 0 ]; then
  cmake --build "$build" --target "${native[@]}" -j "$(nproc)" >/dev/null
fi

# Native benchmarks.
for name in "${native[@]}"; do
  echo "== $name"
  "$build/$name"
done

# Account file load and save under Wine, against raw write/flush and read.
winbuild=${TILLORY_BUILD:-$root/build}/bench-win
cmake -S "$root" -B "$winbuild" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$winbuild" --target bench_win_storage_bench -j "$(nproc)" >/dev/null
echo "== bench_win_storage_bench"
"$root/tools/wine-run.sh" "$winbuild/wineprefix" "$winbuild/bench_win_storage_bench.exe"

# The grid with 100,000 transactions under Wine: key event to repainted rows.
cmake --build "$winbuild" --target bench_win_grid_bench -j "$(nproc)" >/dev/null
echo "== bench_win_grid_bench"
"$root/tools/wine-run.sh" "$winbuild/wineprefix" "$winbuild/bench_win_grid_bench.exe"

# Find Next through the real window and dialog, 100,000 transactions.
cmake --build "$winbuild" --target bench_win_find_bench_win -j "$(nproc)" >/dev/null
echo "== bench_win_find_bench_win"
"$root/tools/wine-run.sh" "$winbuild/wineprefix" "$winbuild/bench_win_find_bench_win.exe"

# File > Import's own work: 100,000 OFX transactions into an account of 100,000.
cmake --build "$winbuild" --target bench_win_import_bench -j "$(nproc)" >/dev/null
echo "== bench_win_import_bench"
"$root/tools/wine-run.sh" "$winbuild/wineprefix" "$winbuild/bench_win_import_bench.exe"

# Open, every grid key and save at 1k / 100k / 1M under Wine, beside their
# yardsticks, with the 1M/1k ratio per key.
cmake --build "$winbuild" --target bench_win_open_keys_bench -j "$(nproc)" >/dev/null
echo "== bench_win_open_keys_bench"
"$root/tools/wine-run.sh" "$winbuild/wineprefix" "$winbuild/bench_win_open_keys_bench.exe"

# The reconcile window at 100 and 5,000 unreconciled transactions: open and a tick, with the ratio.
cmake --build "$winbuild" --target bench_win_reconcile_bench -j "$(nproc)" >/dev/null
echo "== bench_win_reconcile_bench"
"$root/tools/wine-run.sh" "$winbuild/wineprefix" "$winbuild/bench_win_reconcile_bench.exe"
# View > Reports at 1,000,000 transactions: each report's figures and drawing
# beside one pass over the register (goal: each under 200 ms).
cmake --build "$winbuild" --target bench_win_report_bench -j "$(nproc)" >/dev/null
echo "== bench_win_report_bench"
"$root/tools/wine-run.sh" "$winbuild/wineprefix" "$winbuild/bench_win_report_bench.exe"
