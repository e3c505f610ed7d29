#!/usr/bin/env bash
# Builds the libFuzzer targets of the file loaders with clang in the build
# folder given as $1 and runs each for TILLORY_FUZZ_SECONDS (default 10).
# Exits non-zero when any target finds a crash or a sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: fuzz.sh BUILD_DIR}
mkdir -p "$build"
build=$(cd "$build" && pwd)
seconds=${TILLORY_FUZZ_SECONDS:-10}

cmake -S "$root" -B "$build" -G Ninja -DTILLORY_FUZZ=ON \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

# A few well-formed seeds, so the runs start from real files.
seeds=$build/seeds
mkdir -p "$seeds/account_image_fuzz" "$seeds/side_file_fuzz" "$seeds/options_image_fuzz"
{ printf '\xfe\x00Checking'; head -c 118 /dev/zero; head -c 256 /dev/zero; } >"$seeds/account_image_fuzz/two"
{ printf '\x08\x00\x00\x00VESKORAN\xcd\xab\x11\xef'; head -c 28 /dev/zero; } >"$seeds/side_file_fuzz/empty"
{ printf '\x08\x00\x00\x00VESKORAN\xcd\xab\x11\xef\x03\x00\x00\x00abc'; head -c 24 /dev/zero; } \
  >"$seeds/side_file_fuzz/one"
{ printf '\xfd\xff\xff\xff\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00'; head -c 8 /dev/zero
  printf '\x20\x03\x00\x00\x58\x02\x00\x00'; head -c 833 /dev/zero; } >"$seeds/options_image_fuzz/current"
head -c 813 "$seeds/options_image_fuzz/current" >"$seeds/options_image_fuzz/older"

status=0
for target in account_image_fuzz side_file_fuzz options_image_fuzz; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  echo "fuzz: $target for ${seconds}s"
  start=$(date +%s)
  if ! (cd "$build" && "./fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$corpus" "$seeds/$target" >"$build/$target.log" 2>&1); then
    echo "fuzz: $target FAILED (see $build/$target.log)"
    tail -n 30 "$build/$target.log"
    status=1
  else
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz: $target ok, $runs runs in $(( $(date +%s) - start ))s"
  fi
done
exit $status
