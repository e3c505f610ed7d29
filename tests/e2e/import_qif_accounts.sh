#!/usr/bin/env bash
# File > Import... with a QIF file as personal-finance programs write it: an
# account list between !Option:AutoSwitch and !Clear:AutoSwitch, an !Account
# record before each section, a bank section and a card section.  Tillory
# asks which account to take, naming each by its type and name; the bank's is
# picked, its two are previewed (the zero-padded check number as 1001) and
# imported, and the account's imports file keeps the pick for the next file.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"

printf '%s\r\n' '!Option:AutoSwitch' '!Account' 'NChecking' 'TBank' '^' 'NVisa' 'TCCard' '^' '!Clear:AutoSwitch' \
  '!Account' 'NChecking' 'TBank' '^' '!Type:Bank' \
  'D01/20/2026' 'T-42.50' 'N0000001001' 'PCorner Shop & Deli' '^' \
  'D01/22/2026' 'T1,200.00' 'PPayroll' '^' \
  '!Account' 'NVisa' 'TCCard' '^' '!Type:CCard' 'D01/23/2026' 'T-5.00' 'PPetrol' '^' >"$APP/statement.qif"

drive command "$main" 1061 >/dev/null
name_id=1148
open=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no open dialog"
drive item "$open" 1148 >/dev/null || name_id=1152
drive set-text "$open" $name_id "$(winepath_of "$APP/statement.qif")" >/dev/null
drive click "$open" 1 >/dev/null

pick=$(drive wait-dialog 11110 10000) || fail "no account pick"
printf 'Bank Checking: 2 transactions\nCCard Visa: 1 transaction\n' >"$WORK/pick.expected"
drive list-items "$pick" 11110 >"$WORK/pick.txt" || fail "pick list not readable"
diff "$WORK/pick.expected" "$WORK/pick.txt" || fail "pick lines differ"
drive select "$pick" 11110 0 >/dev/null
drive click "$pick" 1 >/dev/null

preview=$(drive wait-dialog 3101 10000) || fail "no preview"
expect_eq "summary" "$(drive item-text "$preview" 3100)" \
  "2 transactions in statement.qif: 2 new, 0 already in the register. The checked ones are imported."
printf 'checked\t01/20/26\t1001\tCorner Shop & Deli\t-42.50\tnew\t\nchecked\t01/22/26\t\tPayroll\t1,200.00\tnew\t\n' \
  >"$WORK/rows.expected"
drive listview-rows "$preview" 3101 6 >"$WORK/rows.txt" || fail "list not readable"
diff "$WORK/rows.expected" "$WORK/rows.txt" || fail "preview rows differ"
drive click "$preview" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no confirmation"
echo "$box" | grep -q "2 transactions have been imported." || fail "message: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "message stays"

file="$APP/CKdata/CHECK1.CKB"
expect_eq "file size" "$(stat -c %s "$file")" $((128 * 4))
record() { dd if="$file" bs=1 skip=$((128 + $1 * 128 + $2)) count="$3" 2>/dev/null | tr -d '\0'; }
expect_eq "order" "$(for i in 0 1 2; do record $i 2 8; echo -n ' '; done)" "20260115 20260120 20260122 "
expect_eq "check number" "$(record 1 15 4)" "1001"
expect_eq "description" "$(record 2 22 88)" "Payroll"
imports="$APP/CKdata/CHECK1-imports.txt"
grep -q $'^statement\tChecking\tBank\t\t\t\t\r$' "$imports" || fail "no statement row: $(cat "$imports")"
grep -q $'^choices\tstatement||Bank Checking,CCard Visa\t.*\tBank Checking\r$' "$imports" ||
  fail "no pick kept: $(cat "$imports")"

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
