# Shared by the end-to-end scenarios: a fresh folder and Wine prefix per
# scenario, Tillory.exe started there, and the driver to look and act.
# Source it first thing: . "$(dirname "$0")/lib.sh"
set -euo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
TILLORY_ROOT=${TILLORY_ROOT:-$(cd "$E2E_DIR/../.." && pwd)}
TILLORY_EXE=${TILLORY_EXE:-$TILLORY_ROOT/build/win/Tillory.exe}
TILLORY_DRIVE=${TILLORY_DRIVE:-$TILLORY_ROOT/build/win/e2e/tillory_drive.exe}
E2E_TEMPLATE=${E2E_TEMPLATE:-$TILLORY_ROOT/build/win/e2e-template}
E2E_WORK=${E2E_WORK:-$TILLORY_ROOT/build/win/e2e-work}
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver

# Every scenario gets an X server of its own: scenarios running in parallel
# would otherwise drag, click and photograph each other's windows (all open
# at 0,0).  E2E_DISPLAY=shared uses $DISPLAY instead.
XVFB_PID=
if [ "${E2E_DISPLAY:-own}" != shared ] || [ -z "${DISPLAY:-}" ]; then
  xvfb_log=$(mktemp)
  exec 7< <(exec Xvfb -displayfd 1 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp 2>"$xvfb_log")
  XVFB_PID=$!
  if ! read -r -t 60 display_number <&7; then
    echo "FAIL: Xvfb did not start; it said:" >&2
    tail -n 5 "$xvfb_log" >&2
    rm -f "$xvfb_log"
    kill "$XVFB_PID" 2>/dev/null
    exit 1
  fi
  rm -f "$xvfb_log"
  export DISPLAY=":$display_number"
fi

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "--- $*"; }

# expect_eq WHAT ACTUAL EXPECTED
expect_eq() { [ "$2" == "$3" ] || fail "$1: got '$2', expected '$3'"; }

# The template prefix is made once (tools/wine-run.sh sets it up) and copied
# for every scenario, under a lock so no copy sees it half made.
make_prefix() {
  local target=$1
  mkdir -p "$(dirname "$E2E_TEMPLATE")"
  (
    flock 8
    if [ ! -f "$E2E_TEMPLATE/.tillory-ready" ]; then
      TILLORY_WINE_TIMEOUT=120 "$TILLORY_ROOT/tools/wine-run.sh" "$E2E_TEMPLATE" cmd /c exit 0 \
        >"$E2E_TEMPLATE.log" 2>&1 || fail "could not create the Wine prefix (see $E2E_TEMPLATE.log)"
      WINEPREFIX=$E2E_TEMPLATE "$WINESERVER" -w || true  # nothing left to wait for
      # Relay logging, when switched on, lists only these calls.
      WINEPREFIX=$E2E_TEMPLATE HOME=$E2E_TEMPLATE.home timeout 60 "$WINE" reg add \
        'HKCU\Software\Wine\Debug' /v RelayInclude /d 'kernel32.CreateDirectoryA' /f >/dev/null 2>&1 ||
        fail "could not set the relay list in the Wine prefix"
      WINEPREFIX=$E2E_TEMPLATE "$WINESERVER" -w || true
      [ -f "$E2E_TEMPLATE/.tillory-ready" ] || fail "could not create the Wine prefix"
    fi
    cp -a "$E2E_TEMPLATE" "$target" || fail "could not copy the Wine prefix"
  ) 8>"$E2E_TEMPLATE.e2e-lock"
}

# e2e_setup: a work folder with an app folder holding Tillory.exe, its own
# prefix and a wineserver kept alive for the scenario.
e2e_setup() {
  [ -f "$TILLORY_EXE" ] || fail "no Tillory.exe at $TILLORY_EXE"
  [ -f "$TILLORY_DRIVE" ] || fail "no driver at $TILLORY_DRIVE"
  mkdir -p "$E2E_WORK"
  WORK=$(mktemp -d "$E2E_WORK/$(basename "$0" .sh).XXXXXX")
  APP=$WORK/app
  mkdir -p "$APP" "$WORK/home"
  cp "$TILLORY_EXE" "$APP/Tillory.exe"
  make_prefix "$WORK/prefix"
  export WINEPREFIX=$WORK/prefix HOME=$WORK/home WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=mscoree,mshtml=
  TILLORY_PIDS=()
  trap e2e_cleanup EXIT
  "$WINESERVER" -p 60 || fail "the wineserver did not start"
}

e2e_cleanup() {
  local status=$?
  if [ $status -eq 0 ] && ! no_driver_failures; then status=1; fi
  for pid in "${TILLORY_PIDS[@]:-}"; do [ -n "$pid" ] && kill "$pid" 2>/dev/null || true; done
  "$WINESERVER" -k 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  if [ $status -ne 0 ] && [ -s "$WORK/tillory.out" ]; then
    echo "--- Tillory's output:" >&2
    tail -n 20 "$WORK/tillory.out" >&2
  fi
  if [ $status -eq 0 ] || [ -z "${E2E_KEEP:-}" ]; then rm -rf "$WORK"; else echo "kept $WORK"; fi
  exit $status
}

# drive ARGS: one driver command (tests/e2e/README.md); prints its output
# and returns 0, or 1 for "no" (a wait that timed out, a probe that found
# nothing).  Any other end is a failed call: it is noted, so the scenario
# fails even when the call ran inside $(...), and returned.
# Under load Wine now and then ends a program with exit code 1 before it has
# started (seen about once in 40 runs of a scenario with eight in parallel).
# The driver marks its start in a file, so such a run is known not to have
# done anything and is started again, with a line on stderr.
drive() {
  local status attempt mark=$WORK/driver-started.$BASHPID
  for attempt in 1 2 3; do
    rm -f "$mark"
    status=0
    TILLORY_DRIVE_STARTED=$(winepath_of "$mark") timeout 60 "$WINE" "$TILLORY_DRIVE" "$@" | tr -d '\r' ||
      status=$?
    [ $status -eq 1 ] && [ ! -e "$mark" ] && [ $attempt -lt 3 ] || break
    echo "tillory_drive: Wine did not start the driver for '$*' (attempt $attempt); starting it again" >&2
  done
  rm -f "$mark"
  case $status in
    0) return 0 ;;
    10) return 1 ;;
  esac
  echo "FAIL: drive $* (exit $status)" >&2
  echo "drive $* (exit $status)" >>"$WORK/driver-failures"
  [ $status -eq 1 ] && return 3  # not to be taken for "no"
  return $status
}

# A driver call that failed inside $(...) cannot stop the script itself: at
# the end this says FAIL with every such call.
no_driver_failures() {
  [ -s "$WORK/driver-failures" ] || return 0
  echo "FAIL: driver calls failed:" >&2
  cat "$WORK/driver-failures" >&2
  return 1
}

# start_tillory [FOLDER]: starts Tillory.exe in the background (folder default $APP);
# TILLORY_PID is its Wine loader's process id.
start_tillory() {
  local folder=${1:-$APP}
  (cd "$folder" && exec timeout 240 "$WINE" "$folder/Tillory.exe" >"$WORK/tillory.out" 2>&1) &
  TILLORY_PID=$!
  TILLORY_PIDS+=("$TILLORY_PID")
}

# wait_exit PID [SECONDS]: waits for a started copy to end and sets EXIT_CODE
# (call it directly, not in $(...), which could not wait for the process).
wait_exit() {
  local pid=$1 limit=${2:-30}
  for _ in $(seq $((limit * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "Tillory (pid $pid) did not end"
  EXIT_CODE=0
  wait "$pid" || EXIT_CODE=$?
}

# The Windows form of a path (Wine maps / to drive Z:).
winepath_of() { echo "Z:${1//\//\\}"; }

main_window() { drive wait-window CheckClass - "${1:-20000}"; }

# The start-up choice (the intro screen: buttons 1032, 1033, 1034 and Quit 2).
intro_dialog() { drive wait-dialog 1034 "${1:-20000}"; }

# quit_at_start: presses Quit on the start-up choice; Tillory then exits.
quit_at_start() {
  local intro
  intro=$(intro_dialog) || fail "no start-up dialog"
  drive click "$intro" 2 >/dev/null
}

# create_account NAME BALANCE DATE: Create New Account from the start-up
# choice, through the three steps of the wizard (edit 2120, OK 1), then closes
# the note about outstanding transactions; with CREATE_ACCOUNT_KEEP_NOTE=1 the
# note is left open for the caller to check and answer.
create_account() {
  local intro step
  intro=$(intro_dialog) || fail "no start-up dialog"
  drive click "$intro" 1032 >/dev/null
  for value in "$1" "$2" "$3"; do
    drive wait-gone "$intro" 10000 >/dev/null || fail "the dialog before the step for '$value' stayed open"
    step=$(drive wait-dialog 2120 10000) || fail "no wizard step for '$value'"
    drive set-text "$step" 2120 "$value"
    drive click "$step" 1 >/dev/null
    drive wait-gone "$step" 10000 >/dev/null || fail "wizard step did not accept '$value'"
    intro=$step
  done
  [ "${CREATE_ACCOUNT_KEEP_NOTE:-}" = 1 ] && return 0
  # The closing note about outstanding transactions.
  local box
  box=$(drive wait-message-box 10000) || fail "no closing message after the wizard"
  drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
  drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "closing message stayed"
}

# open_existing_account [MS]: Open Existing Account from the start-up choice,
# then OK on the account list (its first account is picked); MS is how long
# the list may take to appear (default 10000).
open_existing_account() {
  local intro list
  intro=$(intro_dialog) || fail "no start-up dialog"
  drive click "$intro" 1033 >/dev/null
  list=$(drive wait-dialog 2110 "${1:-10000}") || fail "no account list"
  drive click "$list" 1 >/dev/null
}

# start_with_existing_account NAME: Tillory started, the account in CKdata
# opened from the start-up choice, and the main window titled with NAME.  Sets
# main to the main window.
start_with_existing_account() {
  start_tillory
  main=$(main_window) || fail "no main window"
  open_existing_account
  drive wait-text "$main" "Tillory - [$1]" 10000 || fail "title is '$(drive text "$main")'"
}

# start_with_new_account NAME BALANCE DATE: the usual opening of a scenario:
# e2e_setup, Tillory started, the account created from the start-up choice,
# and the main window titled with its name.  Sets main to the main window.
start_with_new_account() {
  e2e_setup
  start_tillory
  main=$(main_window) || fail "no main window"
  create_account "$1" "$2" "$3"
  drive wait-text "$main" "Tillory - [$1]" 10000 || fail "title: $(drive text "$main")"
}

# exit_tillory MAIN: File > Exit; waits for the window to go.
exit_tillory() {
  drive command "$1" 1023 >/dev/null
  drive wait-gone "$1" 20000 || fail "main window did not close"
}

# hex_bytes FILE OFFSET COUNT: the bytes as space-separated lower-case hex.
hex_bytes() { od -v -An -tx1 -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
# int32_at FILE OFFSET: a little-endian signed 32-bit value.
int32_at() { od -v -An -td4 -j "$2" -N 4 "$1" | tr -d ' \n'; }
