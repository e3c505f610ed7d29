#!/usr/bin/env bash
# File > Import... driven by the keyboard alone (Alt+F menu, the open
# dialog's name box, Space in the preview's list, Enter): a bank's CSV with
# debit and credit columns and two identical real rows.  The running balances
# and totals shown after the import are those shown after a fresh reopen.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
start_with_new_account "Household" "1000.00" "01/15/26"

printf 'Posted Date,Description,Debit,Credit\r\n01/20/2026,Grocer,45.10,\r\n01/18/2026,Pay,,500.00\r\n01/18/2026,Pay,,500.00\r\n01/25/2026,"Power, Co",19.99,\r\n' >"$APP/bank.csv"

row() {
  local out="" f
  for f in 1 2 3 4 5 6; do out+="$(drive item-text "$main" "$(cell "$1" $f)")|"; done
  echo "$out"
}
shown() { for r in 0 1 2 3 4; do row $r; done; echo "$(drive item-text "$main" 1263) $(drive item-text "$main" 1264)"; }

note "import by keys"
xdotool key alt+f
sleep 1
xdotool key i
open=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no open dialog"
xdotool type --delay 20 "$(winepath_of "$APP/bank.csv")"
xdotool key Return
preview=$(drive wait-dialog 3101 10000) || fail "no preview"
expect_eq "summary" "$(drive item-text "$preview" 3100)" \
  "4 transactions in bank.csv: 4 new, 0 already in the register. The checked ones are imported."
# Uncheck the last one (Power) with the keyboard: the list has the focus.
xdotool key End space
sleep 0.5
drive listview-rows "$preview" 3101 6 >"$WORK/rows.txt" || fail "list not readable"
printf 'checked\t01/20/26\t\tGrocer\t-45.10\tnew\t\nchecked\t01/18/26\t\tPay\t500.00\tnew\t\nchecked\t01/18/26\t\tPay\t500.00\tnew\t\nunchecked\t01/25/26\t\tPower, Co\t-19.99\tnew\t\n' >"$WORK/rows.expected"
diff "$WORK/rows.expected" "$WORK/rows.txt" || fail "preview rows differ"
xdotool key Return
answer_box "Import" "3 transactions have been imported."
shown >"$WORK/after-import.txt"
cat "$WORK/after-import.txt"
printf '01/18/26||Pay||500.00|1,500.00|\n01/18/26||Pay||500.00|2,000.00|\n01/20/26||Grocer|45.10||1,954.90|\n||||||\n||||||\n1,000.00 1,954.90\n' >"$WORK/expected.txt"
diff "$WORK/expected.txt" "$WORK/after-import.txt" || fail "balances shown after the import"
exit_tillory "$main"
wait_ended

note "reopen"
start_tillory
main=$(main_window) || fail "no main window the second time"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1034 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"
shown >"$WORK/reopened.txt"
diff "$WORK/after-import.txt" "$WORK/reopened.txt" || fail "reopened register differs from the one after the import"
exit_tillory "$main"
wait_ended
echo PASS
