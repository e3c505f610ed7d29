#!/usr/bin/env bash
# The main window, the start-up screen and the dialogs at 96, 144 and 192
# DPI: the prefix's LogPixels is set before each start (Wine scales nothing
# itself, so this shows Tillory's own layout), the places are checked against
# the 96-DPI layout scaled, and each is photographed into $TILLORY_SHOTS
# (default: build/win/e2e-artifacts/dpi, kept after the run; tools/dpi-screenshots.sh).
# A screen as large as those 192 DPI is meant for.
E2E_SCREEN=3840x2160x24
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup
shots=${TILLORY_SHOTS:-$E2E_WORK/../e2e-artifacts/dpi}
mkdir -p "$shots"

mkdir -p "$APP/CKdata"
python3 "$E2E_DIR/make_account.py" "$APP/CKdata/CHECK1.CKB" "Family" \
  "R,20261101,,OPENING BALANCE,0,2450.00" "R,20261102,1201,Rent,950.00," "-,20261104,,Pay check,,1875.40" \
  "-,20261108,1203,Grocery store,126.53,"

set_dpi() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  timeout 60 "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
    fail "could not set LogPixels $1"
  timeout 60 "$WINE" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 || fail "could not set the fonts' LogPixels $1"
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  "$WINESERVER" -p 60 || fail "the wineserver did not start"
}

scaled() { python3 -c "import sys; print(int($1 * $2 / 96 + 0.5))"; }

# check_place WINDOW ID X Y: the control's left and top edges (parent client
# coordinates) are the 96-DPI pixels X Y scaled.
check_place() {
  local window=$1 id=$2 x=$3 y=$4 dpi=$5 place
  place=$(drive controls "$window" | awk -F'\t' -v id="$id" '$1 == id { split($4, r, " "); print r[1], r[2]; exit }')
  expect_eq "place of control $id at $dpi dpi" "$place" "$(scaled "$x" "$dpi") $(scaled "$y" "$dpi")"
}

# dialog COMMAND CONTROL NAME: opens a dialog from the menu, photographs it, cancels it.
dialog() {
  local box
  drive command "$main" "$1" >/dev/null
  box=$(drive wait-dialog "$2" 10000) || fail "no dialog with control $2 at $dpi dpi"
  shoot "$box" "$3-$dpi.png"
  [ "$2" = 2320 ] && check_place "$box" 2320 112 20 "$dpi"
  if drive item "$box" 2 >/dev/null 2>&1; then drive click "$box" 2 >/dev/null; else drive click "$box" 1 >/dev/null; fi
  drive wait-gone "$box" 10000 || fail "$3 stayed open"
}

for dpi in 96 144 192; do
  note "$dpi dpi"
  set_dpi "$dpi"
  rm -rf "$APP/CKoptions"
  start_tillory
  main=$(main_window) || fail "no main window at $dpi dpi"
  intro=$(intro_dialog) || fail "no start-up dialog at $dpi dpi"
  shoot "$intro" "intro-$dpi.png"
  open_existing_account
  drive wait-text "$main" "Tillory - [Family]" 10000 || fail "title is '$(drive text "$main")'"
  sleep 0.5
  check_place "$main" 1264 550 507 "$dpi"
  check_place "$main" 1262 672 459 "$dpi"
  shoot "$main" "main-window-$dpi.png"
  dialog 1038 2320 account-info
  dialog 1040 2310 find
  dialog 1007 2100 print-range
  dialog 1030 2201 rename
  dialog 1004 2110 delete-account
  dialog 1000 2220 about
  exit_tillory "$main"
  wait_exit "$TILLORY_PID"
  expect_eq "exit code at $dpi dpi" "$EXIT_CODE" 0
done
echo "pictures in $shots"
echo "PASS"
