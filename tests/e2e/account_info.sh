#!/usr/bin/env bash
# File > Account Info edits the open account's seven texts; OK saves them in
# the account-info side file, and they come back when the account reopens.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "100.00" "01/15/26"

side=$APP/CKdata/CHECK1I.CKB
size_before=$(stat -c %s "$side")
drive command "$main" 1038 >/dev/null
info=$(drive wait-dialog 2326 10000) || fail "no Account Info dialog"
expect_eq "caption" "$(drive text "$info")" "Checking Account Info"
drive set-text "$info" 2320 "Fernbridge Savings Bank"
drive set-text "$info" 2323 "0042-77"
drive click "$info" 1 >/dev/null
drive wait-gone "$info" 10000 || fail "dialog stayed open"
# The side file is stored scrambled: its growth shows the two texts went in.
for _ in $(seq 50); do [ "$(stat -c %s "$side")" -gt "$size_before" ] && break; sleep 0.1; done
[ "$(stat -c %s "$side")" -ge $((size_before + 30)) ] || fail "side file not rewritten with the texts"
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0

note "reopen the most recent account: the texts are back"
start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1034 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title: $(drive text "$main")"
drive command "$main" 1038 >/dev/null
info=$(drive wait-dialog 2326 10000) || fail "no Account Info dialog"
expect_eq "institution" "$(drive item-text "$info" 2320)" "Fernbridge Savings Bank"
expect_eq "account number" "$(drive item-text "$info" 2323)" "0042-77"
drive click "$info" 2 >/dev/null
drive wait-gone "$info" 10000 || fail "dialog stayed open"
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
