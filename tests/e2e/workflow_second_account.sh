#!/bin/bash
# A second account from File > Create New Account gets CHECK2.CKB and its side
# file; both accounts are in the open list; Cancel keeps the open one.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
start_with_new_account "Tom's Checking" "100.00" "12/01/26"
data=$APP/CKdata

note "File > Create New Account"
drive command "$main" 1002 >/dev/null
for value in "Savings" "-250.00" "12/02/26"; do
  step=$(drive wait-dialog 2120 10000) || fail "no wizard step for '$value'"
  drive set-text "$step" 2120 "$value"
  drive click "$step" 1 >/dev/null
  drive wait-gone "$step" 10000 || fail "wizard step did not accept '$value'"
done
answer_box "Create New Account" \
  'You will now need to enter any outstanding transactions\nthat are not shown on your last statement for this checking account.'
drive wait-text "$main" "Tillory - [Savings]" 10000 || fail "title is '$(drive text "$main")'"
[ -f "$data/CHECK2.CKB" ] || fail "CHECK2.CKB missing"
[ -f "$data/CHECK2I.CKB" ] || fail "CHECK2I.CKB missing"
expect_eq "Opening Balance total" "$(drive item-text "$main" 1263)" "-250.00"
# The opening balance of a negative statement is a payment of 250.00.
expect_eq "opening payment" "$(hex_every "$data/CHECK2.CKB" 240 8)" "00 00 00 00 00 40 6f 40"
expect_eq "opening deposit" "$(hex_every "$data/CHECK2.CKB" 248 8)" "00 00 00 00 00 00 00 00"

note "File > Open Existing Account lists both, Cancel keeps Savings open"
drive command "$main" 1003 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "no account list"
expect_eq "first entry" "$(drive item-text "$list" 2113)" "CHECK1.CKB"
drive key "$(drive item "$list" 2110)" 0x28 >/dev/null
drive wait-text "$(drive item "$list" 2113)" "CHECK2.CKB" 5000 || fail "no second entry"
drive click "$list" 2 >/dev/null
drive wait-gone "$list" 5000 || fail "Cancel did not close the list"
expect_eq "title after Cancel" "$(drive text "$main")" "Tillory - [Savings]"

note "open the first account from the list"
drive command "$main" 1003 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "no account list"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Tom's Checking]" 10000 || fail "title is '$(drive text "$main")'"
exit_tillory "$main"
wait_ended
note "passed"
