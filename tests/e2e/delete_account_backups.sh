#!/bin/bash
# Delete Existing Account takes the account's backups with it (its daily
# copies, their side copies and its kept damaged originals) and says so in
# the verification; copies an earlier account left ("-deleted1") and other
# accounts' copies stay.  A new account under the same file name then has no
# backup, and its creation makes none of its empty file.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

data=$APP/CKdata
backup=$data/Backup
yesterday=$(date -d yesterday +%F)
today=$(date +%F)
mkdir -p "$backup"
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Household" \
  "R,20261201,,OPENING BALANCE,0,100.00" "-,20261203,101,Grocer,45.10,0"
python3 "$E2E_DIR/make_account.py" "$data/SAMPLE.CKB" "Sample Account"
for name in "CHECK1-$yesterday.CKB" "CHECK1-${yesterday}I.CKB" CHECK1-2026-12-20.CKB \
  CHECK1-damaged-2026-12-30.CKB CHECK1-damaged-2026-12-30I.CKB CHECK1-damaged-2026-12-30-2.CKB \
  "CHECK1-$today.CK~" CHECK1-2026-11-01-deleted1.CKB "SAMPLE-$yesterday.CKB"; do
  cp "$data/CHECK1.CKB" "$backup/$name"
done
kept="CHECK1-2026-11-01-deleted1.CKB SAMPLE-$yesterday.CKB"

start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "no account list"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"

note "the verification says the backups go too"
drive command "$main" 1004 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "no delete list"
expect_eq "picked file" "$(drive item-text "$list" 2113)" "CHECK1.CKB"
drive click "$list" 1 >/dev/null
verify=$(drive wait-dialog 2503 10000) || fail "no verification dialog"
expect_eq "verification text" "$(drive item-text "$verify" 2502)" "Deletion of this account is permanent."
expect_eq "backup sentence" "$(drive item-text "$verify" 2504)" \
  "Its backup copies in CKdata\\Backup are deleted with it."
drive click "$verify" 1 >/dev/null
choice=$(drive wait-dialog 1032 10000) || fail "no account choice after the deletion"
expect_eq "Backup folder after the deletion" "$(ls "$backup" | sort | xargs)" "$kept"

note "a new account under the same file name has no backup"
drive click "$choice" 1032 >/dev/null
step=$choice
for value in "Fresh Start" "20.00" "12/01/26"; do
  drive wait-gone "$step" 10000 >/dev/null || fail "the dialog before '$value' stayed open"
  step=$(drive wait-dialog 2120 10000) || fail "no wizard step for '$value'"
  drive set-text "$step" 2120 "$value"
  drive click "$step" 1 >/dev/null
done
answer_box "Create New Account" \
  "You will now need to enter any outstanding transactions\\nthat are not shown on your last statement for this checking account."
drive wait-text "$main" "Tillory - [Fresh Start]" 10000 || fail "title is '$(drive text "$main")'"
[ -f "$data/CHECK1.CKB" ] || fail "the new account is not CHECK1.CKB"
expect_eq "Backup folder after the creation" "$(ls "$backup" | sort | xargs)" "$kept"
drive command "$main" 1060 >/dev/null
answer_box "Restore from Backup" \
  "There is no backup of this account yet.\\nTillory makes one in CKdata\\Backup on the first save of each day."

exit_tillory "$main"
wait_ended
note "passed"
