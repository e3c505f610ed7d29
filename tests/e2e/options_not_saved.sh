#!/usr/bin/env bash
# Settings that cannot be saved are said once, with the cause, and saved at
# the next change: Options.dta held by another program while the date format
# changes and at exit, a plain file named CKoptions, and a read-only program
# folder (a read-only bind mount: needs root) with a writable CKdata.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup
ro=$WORK/ro
# The mounts go before the work folder is removed, also when a step fails.
trap 'status=$?; umount "$ro/CKdata" 2>/dev/null || true; umount "$ro" 2>/dev/null || true
      set +e; (exit $status); e2e_cleanup' EXIT
options=$APP/CKoptions/Options.dta

# hold FILE MILLISECONDS: a helper process holds the file without sharing;
# returns once it holds it (HOLD_PID is its process).
hold() {
  (exec timeout 60 "$WINE" "$TILLORY_HOLD" "$(winepath_of "$1")" "$2" >"$WORK/hold.out" 2>&1) &
  HOLD_PID=$!
  for _ in $(seq 200); do grep -q held "$WORK/hold.out" 2>/dev/null && return 0; sleep 0.05; done
  fail "the helper could not hold $1: $(cat "$WORK/hold.out")"
}
release() {
  kill "$HOLD_PID" 2>/dev/null || true
  wait "$HOLD_PID" 2>/dev/null || true
}

# settings_box CAUSE: the message that the settings could not be saved,
# naming CAUSE; closed with OK.
settings_box() {
  local box handle caption text
  box=$(drive wait-message-box 20000) || fail "no message that the settings could not be saved"
  IFS=$'\t' read -r handle caption text <<<"$box"
  expect_eq "caption" "$caption" "Settings Not Saved"
  echo "$text" | grep -qF "Tillory could not save its settings" || fail "unexpected text: $text"
  echo "$text" | grep -qF "$1" || fail "the message does not name the cause '$1': $text"
  drive click "$handle" 1 >/dev/null
  drive wait-gone "$handle" 5000 || fail "the message stayed"
}

no_message_box() {
  local box
  if box=$(drive wait-message-box 1500); then fail "unexpected message box: $box"; fi
}

# date_format_saved N: Options.dta comes to hold date format N.
date_format_saved() {
  for _ in $(seq 100); do [ "$(int32_at "$options" 4)" = "$1" ] && return 0; sleep 0.1; done
  fail "Options.dta holds date format $(int32_at "$options" 4), not $1"
}

start_tillory
main=$(main_window) || fail "no main window"
create_account "Household" "100.00" "01/15/26"

note "held while the date format changes: said once, with the cause"
hold "$options" 40000
drive command "$main" 1027 >/dev/null  # DD/MM/YY
settings_box "another program is using it"
drive command "$main" 1028 >/dev/null  # YY/MM/DD
no_message_box
release

note "the next change saves"
drive command "$main" 1029 >/dev/null  # YY/DD/MM
date_format_saved 3

note "held at exit: said there (the last save had worked)"
hold "$options" 40000
drive command "$main" 1023 >/dev/null  # File > Exit
settings_box "another program is using it"
drive wait-gone "$main" 20000 || fail "main window did not close"
wait_ended
release
expect_eq "date format kept on disk" "$(int32_at "$options" 4)" 3

note "the next start opens the recent account"
start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1034 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 20000 >/dev/null ||
  fail "the recent account did not open: $(drive text "$main")"
exit_tillory "$main"
wait_ended

note "a plain file named CKoptions: said once at start, with the cause"
other=$WORK/other
mkdir -p "$other"
cp "$APP/Tillory.exe" "$other/"
printf 'not a folder' >"$other/CKoptions"
start_tillory "$other"
settings_box "is a file, not a folder"
main=$(main_window) || fail "no main window"
create_account "Savings" "5.00" "01/15/26"
drive command "$main" 1027 >/dev/null
no_message_box
exit_tillory "$main"
wait_ended
expect_eq "CKoptions content" "$(cat "$other/CKoptions")" "not a folder"

note "a read-only program folder with a writable CKdata: said once at start"
mkdir -p "$ro/CKdata" "$WORK/rodata"
cp "$APP/Tillory.exe" "$ro/"
python3 "$E2E_DIR/make_account.py" "$WORK/rodata/CHECK1.CKB" "Household" "R,20261201,,OPENING BALANCE,0,100.00"
mount --bind "$ro" "$ro" || fail "mount --bind failed (the scenario needs root)"
mount -o remount,bind,ro "$ro" || fail "remounting read-only failed"
mount --bind "$WORK/rodata" "$ro/CKdata" || fail "mounting the writable CKdata failed"
start_tillory "$ro"
settings_box "Windows denied access"
main=$(main_window) || fail "no main window"
open_existing_account 20000
drive wait-text "$main" "Tillory - [Household]" 20000 >/dev/null || fail "title: $(drive text "$main")"
drive command "$main" 1027 >/dev/null
no_message_box
exit_tillory "$main"
wait_ended
[ ! -e "$ro/CKoptions" ] || fail "CKoptions appeared in the read-only folder"
echo "PASS"
