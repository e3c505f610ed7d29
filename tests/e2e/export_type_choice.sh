#!/usr/bin/env bash
# File > Export Account Data by keys: choosing "QIF files" under Files of
# type turns the suggested name into Household.qif, so Save writes a QIF file
# (and asks about overwriting that name, not the CSV's).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
start_with_new_account "Household" "1250.00" "01/15/26"

xdotool key alt+f
sleep 0.7
xdotool key e
drive wait-dialog 2100 10000 >/dev/null || fail "no Print Range dialog"
xdotool key Return
save=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no save dialog"
name_id=1148
drive item "$save" 1148 >/dev/null || name_id=1152
expect_eq "suggested name" "$(drive item-text "$save" $name_id)" "Household.csv"
xdotool key alt+t
sleep 0.3
xdotool key Down
drive wait-text "$(drive item "$save" $name_id)" "Household.qif" 5000 >/dev/null ||
  fail "the name stays '$(drive item-text "$save" $name_id)' with QIF chosen"
xdotool key Return
answer_box "Export Account Data" "The account data has been exported to\\n$(winepath_of "$APP/Household.qif")"
[ -e "$APP/Household.csv" ] && fail "a CSV was written: $(cat "$APP/Household.csv")"
printf '!Type:Bank\r\nD01/15/2026\r\nT1250.00\r\nPOPENING BALANCE\r\nCX\r\n^\r\n' >"$WORK/expected.qif"
cmp "$WORK/expected.qif" "$APP/Household.qif" || fail "QIF differs"
exit_tillory "$main"
wait_ended
echo PASS
