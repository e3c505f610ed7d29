#!/usr/bin/env bash
# File > Import... with a day-first CSV (a UK bank's: 24/03/2026 beside
# 08/04/2026) into an account whose dates are month first: the order is
# decided once for the file and said above the preview, as is the one row
# dated before the account's opening balance.  The account file afterwards
# holds March 24 and April 8.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
start_with_new_account "Household" "1250.00" "01/15/26"

printf 'Date,Description,Amount\r\n24/03/2026,Corner Shop,-12.50\r\n08/04/2026,Salary,1000.00\r\n10/01/2026,Old Fee,-1.00\r\n' \
  >"$APP/uk.csv"
drive command "$main" 1061 >/dev/null
name_id=1148
open=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no open dialog"
drive item "$open" 1148 >/dev/null || name_id=1152
drive set-text "$open" $name_id "$(winepath_of "$APP/uk.csv")" >/dev/null
drive click "$open" 1 >/dev/null

preview=$(drive wait-dialog 3101 10000) || fail "no preview"
expect_eq "notes" "$(drive item-text "$preview" 11100)" \
  "Warning: 1 new transaction is dated before the account's opening balance (01/15/26), which may already count it.\\r\\nDates are read as day, month, year (as the file's dates show)."
printf 'checked\t03/24/26\tCorner Shop\t-12.50\nchecked\t04/08/26\tSalary\t1,000.00\nchecked\t01/10/26\tOld Fee\t-1.00\n' \
  >"$WORK/rows.expected"
drive listview-rows "$preview" 3101 4 | cut -f1,2,4,5 >"$WORK/rows.txt" || fail "list not readable"
diff "$WORK/rows.expected" "$WORK/rows.txt" || fail "preview rows differ"
# The old fee stays out: Space on the focused last row.
drive key "$(drive item "$preview" 3101)" 0x23 >/dev/null
drive key "$(drive item "$preview" 3101)" 0x20 >/dev/null
sleep 0.5
expect_eq "last row" "$(drive listview-rows "$preview" 3101 4 | tail -n 1 | cut -f1,4)" "unchecked	Old Fee"
drive click "$preview" 1 >/dev/null
answer_box "Import" "2 transactions have been imported."

file="$APP/CKdata/CHECK1.CKB"
expect_eq "file size" "$(stat -c %s "$file")" $((128 * 4))
record() { dd if="$file" bs=1 skip=$((128 + $1 * 128 + $2)) count="$3" 2>/dev/null | tr -d '\0'; }
expect_eq "dates" "$(for i in 0 1 2; do record $i 2 8; echo -n ' '; done)" "20260115 20260324 20260408 "
expect_eq "descriptions" "$(record 1 22 88)/$(record 2 22 88)" "Corner Shop/Salary"

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
