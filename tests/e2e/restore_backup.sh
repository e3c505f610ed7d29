#!/bin/bash
# File > Restore from Backup...: yesterday's copy in CKdata\Backup is listed
# with its date, transaction count and ending balance; the question names
# both sides, and No changes nothing; Yes keeps today's state as a backup
# first, then puts yesterday's file in place and reopens the account.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

data=$APP/CKdata
yesterday=$(date -d yesterday +%F)
today=$(date +%F)
mkdir -p "$data/Backup"
python3 "$E2E_DIR/make_account.py" "$data/Backup/CHECK1-$yesterday.CKB" "Household" \
  "R,20261201,,OPENING BALANCE,0,100.00" "-,20261203,101,Grocer,45.10,0"
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Household" \
  "R,20261201,,OPENING BALANCE,0,100.00" "-,20261203,101,Grocer,45.10,0" \
  "-,20261204,,Wrong import,999.99,0"
before=$(md5sum <"$data/CHECK1.CKB")
wanted=$(md5sum <"$data/Backup/CHECK1-$yesterday.CKB")

start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "no account list"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"

note "Restore from Backup: Cancel changes nothing"
drive command "$main" 1060 >/dev/null
dialog=$(drive wait-dialog 2400 10000) || fail "no restore list"
expect_eq "restore list" "$(drive list-items "$dialog" 2400)" \
  "$yesterday\\t2 transactions\\tending balance 54.90"
drive click "$dialog" 2 >/dev/null
drive wait-gone "$dialog" 5000 || fail "the restore list stayed after Cancel"
expect_eq "account after Cancel" "$(md5sum <"$data/CHECK1.CKB")" "$before"
[ -e "$data/Backup/CHECK1-$today.CKB" ] && fail "Cancel made a backup"

# restore_yesterday ANSWER: picks yesterday's copy, checks the question and
# answers it (6 Yes, 7 No).
restore_yesterday() {
  drive command "$main" 1060 >/dev/null
  dialog=$(drive wait-dialog 2400 10000) || fail "no restore list"
  drive select "$dialog" 2400 0 || fail "could not select yesterday's copy"
  drive click "$dialog" 1 >/dev/null
  drive wait-gone "$dialog" 5000 || fail "the restore list stayed"
  answer_box "Restore from Backup" \
    "Replace Household (3 transactions, ending balance -945.09) with the copy of $yesterday (2 transactions, ending balance 54.90)?\\n\\nThe account as it is now is kept as today's backup copy in CKdata\\Backup." \
    "$1"
}

note "Restore from Backup: No to the question changes nothing"
restore_yesterday 7
expect_eq "account after No" "$(md5sum <"$data/CHECK1.CKB")" "$before"
expect_eq "row 1 after No" "$(drive item-text "$main" "$(cell 1 3)")" "Wrong import"
[ -e "$data/Backup/CHECK1-$today.CKB" ] && fail "No made a backup"

note "Restore from Backup: Yes puts yesterday's copy back"
restore_yesterday 6
drive wait-text "$(drive item "$main" "$(cell 1 3)")" "" 10000 || fail "the wrong import is still shown"
expect_eq "row 0" "$(drive item-text "$main" "$(cell 0 3)")" "Grocer"
expect_eq "title" "$(drive text "$main")" "Tillory - [Household]"
expect_eq "account file" "$(md5sum <"$data/CHECK1.CKB")" "$wanted"
expect_eq "today's backup holds the state before the restore" \
  "$(md5sum <"$data/Backup/CHECK1-$today.CKB")" "$before"

exit_tillory "$main"
wait_ended
expect_eq "account file after Exit" "$(md5sum <"$data/CHECK1.CKB")" "$wanted"
note "passed"
