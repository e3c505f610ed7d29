#!/usr/bin/env bash
# File > Export Account Data: the Print Range dialog, then the save dialog
# suggesting the account's name beside the program; the CSV holds the heading
# and the opening balance, and a name ending in .qif gives a QIF file.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"

drive command "$main" 1031 >/dev/null
range=$(drive wait-dialog 2100 10000) || fail "no Print Range dialog"
drive click "$range" 1 >/dev/null
# The file name box of the system's save dialog (combo 1148 or edit 1152).
save=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no save dialog"
expect_eq "caption" "$(drive text "$save")" "Export Account Data"
name_id=1148
drive item "$save" 1148 >/dev/null || name_id=1152
expect_eq "suggested name" "$(drive item-text "$save" $name_id)" "Household.csv"
drive click "$save" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no confirmation"
echo "$box" | grep -q "The account data has been exported to" || fail "message: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
[ -f "$APP/Household.csv" ] || fail "no Household.csv beside Tillory.exe: $(ls "$APP")"
printf '\xef\xbb\xbfR,Date,Num,Description,Payment,Deposit,Balance\r\nR,2026-01-15,,OPENING BALANCE,,1250.00,1250.00\r\n' >"$WORK/expected.csv"
cmp "$WORK/expected.csv" "$APP/Household.csv" || { cat -A "$APP/Household.csv"; fail "CSV differs"; }

note "QIF"
drive command "$main" 1031 >/dev/null
range=$(drive wait-dialog 2100 10000) || fail "no Print Range dialog"
drive click "$range" 1 >/dev/null
save=$(drive wait-dialog $name_id 10000) || fail "no save dialog"
drive set-text "$save" $name_id "Household.qif" >/dev/null
drive click "$save" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no confirmation"
echo "$box" | grep -q "The account data has been exported to" || fail "message: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
printf '!Type:Bank\r\nD01/15/2026\r\nT1250.00\r\nPOPENING BALANCE\r\nCX\r\n^\r\n' >"$WORK/expected.qif"
cmp "$WORK/expected.qif" "$APP/Household.qif" || { cat -A "$APP/Household.qif"; fail "QIF differs"; }
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
