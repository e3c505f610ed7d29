#!/bin/bash
# Today's backup copy cut short (the temporary of its account copy still
# beside it, as a kill during the backup leaves it): Restore from Backup lists
# it as damaged, and the next save puts a whole copy in its place.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

data=$APP/CKdata
yesterday=$(date -d yesterday +%F)
today=$(date +%F)
mkdir -p "$data/Backup"
rows=("R,20261101,,OPENING BALANCE,0,1000.00")
for i in $(seq 39); do rows+=("-,20261105,,Payee $i,1.00,0"); done
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Household" "${rows[@]}"
python3 "$E2E_DIR/make_account.py" "$data/Backup/CHECK1-$yesterday.CKB" "Household" \
  "R,20261201,,OPENING BALANCE,0,100.00" "-,20261203,101,Grocer,45.10,0"
head -c $((128 * 11)) "$data/CHECK1.CKB" >"$data/Backup/CHECK1-$today.CKB"
head -c 5000 "$data/CHECK1.CKB" >"$data/Backup/CHECK1-$today.CK~"
before=$(md5sum <"$data/CHECK1.CKB")

start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "no account list"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"

note "the cut-short copy of today is listed as damaged"
drive command "$main" 1060 >/dev/null
dialog=$(drive wait-dialog 2400 10000) || fail "no restore list"
expect_eq "restore list" "$(drive list-items "$dialog" 2400)" \
  "$today\\t(damaged: cannot be restored)"$'\n'"$yesterday\\t2 transactions\\tending balance 54.90"
drive click "$dialog" 2 >/dev/null
drive wait-gone "$dialog" 5000 || fail "the restore list stayed after Cancel"
expect_eq "account after Cancel" "$(md5sum <"$data/CHECK1.CKB")" "$before"

note "the next save replaces it with a whole copy"
drive chars "$(drive item "$main" "$(cell 0 3)")" "x" >/dev/null
drive command "$main" 1060 >/dev/null   # its guard saves the change first
dialog=$(drive wait-dialog 2400 10000) || fail "no restore list after the save"
expect_eq "restore list after the save" "$(drive list-items "$dialog" 2400)" \
  "$today\\t40 transactions\\tending balance 961.00"$'\n'"$yesterday\\t2 transactions\\tending balance 54.90"
drive click "$dialog" 2 >/dev/null
drive wait-gone "$dialog" 5000 || fail "the restore list stayed after Cancel"
[ "$(md5sum <"$data/CHECK1.CKB")" != "$before" ] || fail "the change was not saved"
expect_eq "today's copy holds the account from before the save" \
  "$(md5sum <"$data/Backup/CHECK1-$today.CKB")" "$before"
[ -e "$data/Backup/CHECK1-$today.CK~" ] && fail "the temporary of the cut-short copy is still there"

exit_tillory "$main"
wait_ended
note "passed"
