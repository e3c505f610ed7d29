#!/bin/bash
# Pictures for the user guide: Find, Balance Checkbook, Create Password,
# Restore from Backup and Reconcile over a register with a month of transactions.  They go
# to $TILLORY_SHOTS (docs/guide/ through tools/guide-screenshots.sh), else
# into the scenario's own folder; each must be a picture of its window's size.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup
shots=${TILLORY_SHOTS:-$WORK/shots}
mkdir -p "$shots"

data=$APP/CKdata
mkdir -p "$data/Backup"
rows=(
  "R,20261101,,OPENING BALANCE,0,2450.00" "R,20261102,1201,Rent,950.00,0" "R,20261104,,Pay check,0,1875.40"
  "-,20261108,1203,Grocery store,126.53,0" "-,20261110,,ATM withdrawal,60.00,0"
  "-,20261112,1204,Phone bill,45.99,0" "-,20261115,1205,Car insurance,212.00,0"
  "-,20261118,,Pay check,0,1875.40" "-,20261120,1206,Water and sewer,38.25,0"
)
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Family Checking" "${rows[@]}"
python3 "$E2E_DIR/make_account.py" "$data/Backup/CHECK1-2026-11-19.CKB" "Family Checking" "${rows[@]:0:8}"
python3 "$E2E_DIR/make_account.py" "$data/Backup/CHECK1-2026-11-16.CKB" "Family Checking" "${rows[@]:0:7}"
python3 "$E2E_DIR/make_account.py" "$data/Backup/CHECK1-2026-11-12.CKB" "Family Checking" "${rows[@]:0:6}"

start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "no account list"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Family Checking]" 10000 || fail "title is '$(drive text "$main")'"

note "Find"
drive command "$main" 1040 >/dev/null
find=$(drive wait-dialog 2310 10000) || fail "no Find dialog"
drive set-text "$find" 2310 "Pay check"
shoot "$find" find.png
drive click "$find" 2 >/dev/null
drive wait-gone "$find" 5000 || fail "Find did not close"

note "Balance Checkbook"
drive command "$main" 1010 >/dev/null
box=$(drive wait-message-box 10000) || fail "no Balance Checkbook question"
drive click "$(echo "$box" | cut -f1)" 6 >/dev/null  # Yes
balance=$(drive wait-dialog 2120 10000) || fail "no Balance Checkbook dialog"
drive set-text "$balance" 2120 "3,375.40"
shoot "$balance" balance.png
drive click "$balance" 2 >/dev/null
drive wait-gone "$balance" 5000 || fail "Balance Checkbook did not close"

note "Create Password"
drive command "$main" 1035 >/dev/null
password=$(drive wait-dialog 2300 10000) || fail "no Create Password dialog"
shoot "$password" password.png
drive click "$password" 2 >/dev/null
drive wait-gone "$password" 5000 || fail "Create Password did not close"

note "Restore from Backup"
drive command "$main" 1060 >/dev/null
restore=$(drive wait-dialog 2400 10000) || fail "no restore list"
expect_eq "restore list lines" "$(drive list-items "$restore" 2400 | wc -l)" 3
shoot "$restore" restore.png
drive click "$restore" 2 >/dev/null
drive wait-gone "$restore" 5000 || fail "the restore list did not close"

note "Reconcile"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done
drive command "$main" 1080 >/dev/null
ask=$(drive wait-dialog 10830 10000) || fail "no Reconcile statement dialog"
drive set-text "$ask" 10830 "11/30/26" >/dev/null
drive set-text "$ask" 10831 "3142.88" >/dev/null
shoot "$ask" reconcile-statement.png
drive click "$ask" 1 >/dev/null
window=$(drive wait-dialog 10802 10000) || fail "no reconcile window"
xdotool key space Down space Down space Down
for _ in $(seq 50); do [ "$(drive item-text "$window" 10815)" = "0.00" ] && break; sleep 0.1; done
expect_eq "reconcile difference" "$(drive item-text "$window" 10815)" "0.00"
shoot "$window" reconcile.png
drive click "$window" 2 >/dev/null
drive wait-gone "$window" 5000 || fail "the reconcile window did not close"

exit_tillory "$main"
wait_ended
note "passed"
