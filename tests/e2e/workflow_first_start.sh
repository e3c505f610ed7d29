#!/bin/bash
# First start with no accounts: Open and Most Recently Used both ask for an
# account first; then "Tom's Checking" is created with 1,234.56 on 12/15/26.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

start_tillory
main=$(main_window) || fail "no main window"

note "Open Existing Account with no account"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
answer_box "Open Existing Account" "You need to create an account to open."

note "Open Most Recently Used Account with no account"
intro=$(intro_dialog) || fail "the start-up dialog did not come back"
drive click "$intro" 1034 >/dev/null
answer_box "Most Recently Used Account" "You need to create an account to open."

note "Create New Account"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1032 >/dev/null
drive wait-gone "$intro" 5000 || fail "the start-up dialog stayed"
for value in "Tom's Checking" "1,234.56" "12/15/26"; do
  step=$(drive wait-dialog 2120 10000) || fail "no wizard step for '$value'"
  expect_eq "wizard title" "$(drive text "$step")" "Create New Account"
  drive set-text "$step" 2120 "$value"
  drive click "$step" 1 >/dev/null
  drive wait-gone "$step" 10000 || fail "wizard step did not accept '$value'"
done
answer_box "Create New Account" \
  'You will now need to enter any outstanding transactions\nthat are not shown on your last statement for this checking account.'

drive wait-text "$main" "Tillory - [Tom's Checking]" 10000 || fail "title is '$(drive text "$main")'"
expect_eq "Opening Balance total" "$(drive item-text "$main" 1263)" "1,234.56"
expect_eq "Ending Balance total" "$(drive item-text "$main" 1264)" "1,234.56"
# The Current view hides the reconciled opening balance: row 0 is the blank new row.
expect_eq "row 0 description" "$(drive item-text "$main" 1133)" ""

data=$APP/CKdata
[ -f "$data/CHECK1.CKB" ] || fail "CHECK1.CKB missing"
[ -f "$data/CHECK1I.CKB" ] || fail "CHECK1I.CKB missing"
header="fe 00 54 6f 6d 27 73 20 43 68 65 63 6b 69 6e 67$(printf ' 00%.0s' $(seq 75)) 0a d7 a3 70 3d 4a 93 40"
header+=" 32 30 32 36 31 32 31 35 00 ea 07 5d 01$(printf ' 00%.0s' $(seq 16))"
expect_eq "CHECK1.CKB header" "$(hex_every "$data/CHECK1.CKB" 0 128)" "$header"
expect_eq "opening balance R" "$(hex_bytes "$data/CHECK1.CKB" 128 2)" "52 00"
expect_eq "opening balance date" "$(dd if="$data/CHECK1.CKB" bs=1 skip=130 count=8 2>/dev/null)" "20261215"
expect_eq "opening balance description" \
  "$(dd if="$data/CHECK1.CKB" bs=1 skip=150 count=15 2>/dev/null)" "OPENING BALANCE"
expect_eq "opening balance deposit" "$(hex_bytes "$data/CHECK1.CKB" 248 8)" "0a d7 a3 70 3d 4a 93 40"
expect_eq "CHECK1I.CKB start" "$(hex_bytes "$data/CHECK1I.CKB" 0 4)" "08 00 00 00"
expect_eq "CHECK1I.CKB size" "$(stat -c %s "$data/CHECK1I.CKB")" "44"

exit_tillory "$main"
wait_ended
expect_eq "CHECK1.CKB size after exit" "$(stat -c %s "$data/CHECK1.CKB")" "256"
note "passed"
