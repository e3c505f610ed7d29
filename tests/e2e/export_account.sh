#!/usr/bin/env bash
# File > Export Account Data: the save dialog suggests CHECK1.csv beside the
# program; the file written holds the heading and the opening balance.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"

drive command "$main" 1031 >/dev/null
# The file name box of the system's save dialog (combo 1148 or edit 1152).
save=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no save dialog"
expect_eq "caption" "$(drive text "$save")" "Export Account Data"
name_id=1148
drive item "$save" 1148 >/dev/null || name_id=1152
expect_eq "suggested name" "$(drive item-text "$save" $name_id)" "CHECK1.csv"
drive click "$save" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no confirmation"
echo "$box" | grep -q "The account data has been exported to" || fail "message: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
[ -f "$APP/CHECK1.csv" ] || fail "no CHECK1.csv beside Tillory.exe: $(ls "$APP")"
printf 'R,Date,Num,Description,Payment,Deposit,Balance\r\nR,01/15/26,,OPENING BALANCE,,1250.00,1250.00\r\n' >"$WORK/expected.csv"
cmp "$WORK/expected.csv" "$APP/CHECK1.csv" || { cat -A "$APP/CHECK1.csv"; fail "CSV differs"; }
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
