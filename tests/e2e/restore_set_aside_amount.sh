#!/bin/bash
# A backup copy holding a record whose amount the register cannot show (set
# aside at open, as in the account itself) is a whole copy: Restore from
# Backup restores it after asking, and the account opens with the same notice.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

data=$APP/CKdata
today=$(date +%F)
mkdir -p "$data/Backup"
python3 "$E2E_DIR/make_account.py" "$data/Backup/CHECK1-2026-12-30.CKB" "Household" \
  "R,20261201,,OPENING BALANCE,0,100.00" "-,20261203,,Refund,-5,0" "-,20261204,,Grocer,10,0"
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Household" \
  "R,20261201,,OPENING BALANCE,0,100.00" "-,20261203,,Refund,-5,0"
copy=$(md5sum <"$data/Backup/CHECK1-2026-12-30.CKB")
notice="1 transaction has an amount Tillory cannot show; it is kept unchanged at the start of the account file, outside the register and its balances.\\n\\n    20261203  Refund"

start_tillory
main=$(main_window) || fail "no main window"
open_existing_account
answer_box "Tillory" "$notice"
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"

cp "$data/CHECK1.CKB" "$WORK/before.CKB"
drive command "$main" 1060 >/dev/null
dialog=$(drive wait-dialog 2400 10000) || fail "no restore list"
line=$(drive list-items "$dialog" 2400 | grep "^2026-12-30")
expect_eq "the older copy's line" "$line" "2026-12-30\\t2 transactions\\tending balance 90.00"
drive select "$dialog" 2400 "$(drive list-items "$dialog" 2400 | grep -n "^2026-12-30" | cut -d: -f1 | awk '{print $1 - 1}')" >/dev/null
drive click "$dialog" 1 >/dev/null
answer_box "Restore from Backup" "Replace Household (1 transaction, ending balance 100.00) with the copy of 2026-12-30 (2 transactions, ending balance 90.00)?\\n\\nToday's backup copy holds this account as it was before its first save today; the account as it is now takes its place in CKdata\\Backup." 6
answer_box "Tillory" "$notice"
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title after the restore is '$(drive text "$main")'"
expect_eq "Ending Balance after the restore" "$(drive item-text "$main" 1264)" "90.00"
expect_eq "account after the restore" "$(md5sum <"$data/CHECK1.CKB")" "$copy"
# (The save before the restore may put the set-aside record first.)
records() { python3 -c 'import sys; b=open(sys.argv[1],"rb").read(); print(b[:128].hex(), sorted(b[i:i+128].hex() for i in range(128,len(b),128)))' "$1"; }
expect_eq "today's copy holds the account as it was before the restore" \
  "$(records "$data/Backup/CHECK1-$today.CKB")" "$(records "$WORK/before.CKB")"

exit_tillory "$main"
wait_ended
note "passed"
