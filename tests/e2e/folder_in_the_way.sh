#!/usr/bin/env bash
# A plain file named CKdata beside the executable does not stop start-up:
# the file stays as it was, CKoptions and Options.dta are made, and the
# start-up choice appears.
. "$(dirname "$0")/lib.sh"
e2e_setup

printf 'not a folder' >"$APP/CKdata"
start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
[ -f "$APP/CKdata" ] || fail "CKdata is no longer a plain file"
expect_eq "CKdata content" "$(cat "$APP/CKdata")" "not a folder"
expect_eq "Options.dta size" "$(stat -c %s "$APP/CKoptions/Options.dta")" 865
expect_eq "title" "$(drive text "$main")" "Tillory"
drive click "$intro" 2 >/dev/null
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
