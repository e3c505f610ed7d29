#!/usr/bin/env bash
# File > Rename Open Account: an empty name is refused; a new name goes into
# the title and the account file's header at once.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "100.00" "01/15/26"

drive command "$main" 1030 >/dev/null
dialog=$(drive wait-dialog 2201 10000) || fail "no Rename Account dialog"
expect_eq "caption" "$(drive text "$dialog")" "Rename Account"
expect_eq "current name" "$(drive item-text "$dialog" 2200)" "Household"
drive click "$dialog" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no message for an empty name"
expect_eq "empty name message" "$(echo "$box" | cut -f2-)" "Name Error	Account must have a name."
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive set-text "$dialog" 2201 "Holiday Fund"
drive click "$dialog" 1 >/dev/null
drive wait-gone "$dialog" 10000 || fail "dialog stayed open"
drive wait-text "$main" "Tillory - [Holiday Fund]" 10000 || fail "title: $(drive text "$main")"
expect_eq "name in the file header" "$(dd if="$APP/CKdata/CHECK1.CKB" bs=1 skip=2 count=12 2>/dev/null)" "Holiday Fund"
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
