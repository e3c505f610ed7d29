#!/usr/bin/env bash
# Builds both configurations and runs every test: the portable core natively
# (with sanitizers) and as Windows code under Wine, the Win32 tests in-process
# under Wine, the end-to-end tests of Tillory.exe under Wine and Xvfb, and a
# short fuzzing run of each file loader.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TILLORY_BUILD:-$root/build}
jobs=$(nproc)

"$root/tools/install-deps.sh"

cmake -S "$root" -B "$build/native" -G Ninja >/dev/null
cmake --build "$build/native" -j "$jobs"
cmake -S "$root" -B "$build/win" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build/win" -j "$jobs"

# The in-process Win32 tests make their own window station and must not see
# an X display (focus then follows X rules); each end-to-end test starts its
# own Xvfb.
unset DISPLAY

status=0
if [ -x "$root/tools/fuzz.sh" ]; then
  TILLORY_FUZZ_SECONDS=${TILLORY_FUZZ_SECONDS:-10} "$root/tools/fuzz.sh" "$build/fuzz" || status=1
fi
ctest --test-dir "$build/native" --output-on-failure -j "$jobs" || status=1
ctest --test-dir "$build/win" --output-on-failure -j "$jobs" --timeout 900 || status=1
# The driver repeats a call Wine did not deliver or start, with a line on
# stderr; passed tests' output is only in ctest's log, so name them here.
awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
     /tillory_drive: .*(trying again|asking again|giving up|did not start the driver)/ { print "repeated in " test ": " $0 }' \
  "$build/win/Testing/Temporary/LastTest.log"
exit $status
