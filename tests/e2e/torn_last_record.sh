#!/usr/bin/env bash
# An account file whose last transaction is one byte short: opening it says
# so, naming the account, and keeps the file as it was in CKdata\Backup byte
# for byte; the account works, and its save holds the whole transactions and
# the new one.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

data=$APP/CKdata
today=$(date +%F)
mkdir -p "$data"
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Household" \
  "R,20261201,,OPENING BALANCE,0,100.00" "-,20261203,101,Grocer,45.10,0" "-,20261204,,Rent,50.00,0"
truncate -s -1 "$data/CHECK1.CKB"
torn=$(md5sum <"$data/CHECK1.CKB")
cp "$data/CHECK1.CKB" "$WORK/torn.CKB"

start_tillory
main=$(main_window) || fail "no main window"
open_existing_account
answer_box "Incomplete Transaction" \
  "The last transaction of Household (CHECK1.CKB) is incomplete; the file as it was is kept in CKdata\\Backup as CHECK1-damaged-$today.CKB.\\nThe account opens with its complete transactions."
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"
expect_eq "the file as it was in CKdata\\Backup" "$(md5sum <"$data/Backup/CHECK1-damaged-$today.CKB")" "$torn"
expect_eq "row 0" "$(drive item-text "$main" "$(cell 0 3)")" "Grocer"
expect_eq "row 1 (the torn transaction is not shown)" "$(drive item-text "$main" "$(cell 1 3)")" ""

note "a new payment under Grocer is saved with the whole transactions"
drive key "$(drive item "$main" "$(cell 0 1)")" 40 >/dev/null
drive chars "$(drive item "$main" "$(cell 1 1)")" "12/05/26" >/dev/null
for field in 1 2 3; do drive key "$(drive item "$main" "$(cell 1 $field)")" 9 >/dev/null; done
drive chars "$(drive item "$main" "$(cell 1 4)")" "3.50" >/dev/null
drive key "$(drive item "$main" "$(cell 1 4)")" 13 >/dev/null
for _ in $(seq 100); do [ "$(stat -c %s "$data/CHECK1.CKB")" = 512 ] && break; sleep 0.1; done
expect_eq "saved size: header and three transactions" "$(stat -c %s "$data/CHECK1.CKB")" 512
# Each whole transaction of the torn file is in the save, byte for byte (the save
# keeps its own order), beside the new payment.
records() { for i in $(seq "$2"); do dd if="$1" bs=128 skip="$i" count=1 2>/dev/null | md5sum; done | sort; }
missing=$(comm -23 <(records "$WORK/torn.CKB" 2) <(records "$data/CHECK1.CKB" 3))
[ -z "$missing" ] || fail "the whole transactions changed in the save"
new=""
for at in 128 256 384; do
  [ "$(dd if="$data/CHECK1.CKB" bs=1 skip=$((at + 2)) count=8 2>/dev/null)" = 20261205 ] && new=$at
done
[ -n "$new" ] || fail "the new payment is not in the saved file"
expect_eq "the new payment's amount" "$(hex_bytes "$data/CHECK1.CKB" $((new + 112)) 8)" "00 00 00 00 00 00 0c 40"
expect_eq "the kept copy after the save" "$(md5sum <"$data/Backup/CHECK1-damaged-$today.CKB")" "$torn"
exit_tillory "$main"
wait_ended

note "opened again: the saved file is whole, so nothing is said"
start_tillory
main=$(main_window) || fail "no main window the second time"
open_existing_account
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")' the second time"
if box=$(drive wait-message-box 1500); then fail "a second message: $box"; fi
exit_tillory "$main"
wait_ended
echo PASS
