#!/usr/bin/env bash
# A side file cut short inside its fourth text: opening the account says once
# which account's info could not be read in full and where the damaged
# original is kept; CKdata\Backup holds the original's bytes, and Account Info
# shows the three texts before the damage.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

data=$APP/CKdata
today=$(date +%F)
mkdir -p "$data"
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Household" "R,20261201,,OPENING BALANCE,0,100.00"
python3 "$E2E_DIR/make_side_file.py" "$data/CHECK1I.CKB" "Fernbridge Savings Bank" "12 Mill Road" "555-0100" \
  "0042-77" "Checking" "1.5" "Joint account"
# The header is 16 bytes, each text 4 + its length: the cut falls 3 bytes into "0042-77".
truncate -s $((16 + 4 + 23 + 4 + 12 + 4 + 8 + 4 + 3)) "$data/CHECK1I.CKB"
damaged=$(md5sum <"$data/CHECK1I.CKB")

start_tillory
main=$(main_window) || fail "no main window"
open_existing_account
answer_box "Damaged Account Info" \
  "The Account Info of Household (CHECK1I.CKB) could not be read in full: Account #, Account Type, Interest Rate and Notes are empty.\\nThe file as it was is kept in CKdata\\Backup as CHECK1-damaged-${today}I.CKB."
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"
expect_eq "the damaged original in CKdata\\Backup" "$(md5sum <"$data/Backup/CHECK1-damaged-${today}I.CKB")" "$damaged"

note "Account Info shows the texts before the damage"
drive command "$main" 1038 >/dev/null
info=$(drive wait-dialog 2326 10000) || fail "no Account Info dialog"
shown=""
for id in 2320 2321 2322 2323 2324 2325 2326; do shown+="$(drive item-text "$info" $id)|"; done
expect_eq "Account Info texts" "$shown" "Fernbridge Savings Bank|12 Mill Road|555-0100|||||"
drive click "$info" 2 >/dev/null
drive wait-gone "$info" 10000 || fail "Account Info stayed open"
exit_tillory "$main"
wait_ended

note "opened again: the rewritten file is whole, so nothing more is said"
start_tillory
main=$(main_window) || fail "no main window the second time"
open_existing_account
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")' the second time"
if box=$(drive wait-message-box 1500); then fail "a second message: $box"; fi
expect_eq "kept copies" "$(ls "$data/Backup" | grep -c damaged)" 1
exit_tillory "$main"
wait_ended
echo PASS
