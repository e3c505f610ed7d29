#!/bin/bash
# An account with records the grid cannot show (dated 1979, undated with a
# description) opens with one message; the other rows are shown with sub-cent
# amounts rounded for display; after one row is edited and saved, every
# record nobody touched keeps its bytes, the unusual ones first.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

data=$APP/CKdata
mkdir -p "$data"
# Hardware (12/05) is stored before Grocer (12/03); both amounts have a third decimal.
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Household" \
  "R,20261201,,OPENING BALANCE,0,100.00" "-,19791231,,Old deposit,0,50.00" \
  "-,20261205,102,Hardware,10.125,0" "-,,,Note without a date,0,0" \
  "-,20261203,101,Grocer,45.105,0" "-,20261207,,Coffee,3.50,0"
cp "$data/CHECK1.CKB" "$WORK/original.CKB"

row() {
  local out="" f
  for f in 1 2 3 4 5 6; do out+="$(drive item-text "$main" "$(cell "$1" $f)")|"; done
  echo "$out"
}

start_tillory
main=$(main_window) || fail "no main window"
open_existing_account
answer_box "Tillory" "2 transactions have dates Tillory cannot show; they are kept unchanged at the start of the account file, outside the register and its balances.\\n\\n    19791231  Old deposit\\n    (no date)  Note without a date"
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"

note "the other rows, in date order, amounts shown to the cent"
expect_eq "row 0" "$(row 0)" "12/03/26|101|Grocer|45.11||54.89|"
expect_eq "row 1" "$(row 1)" "12/05/26|102|Hardware|10.13||44.76|"
expect_eq "row 2" "$(row 2)" "12/07/26||Coffee|3.50||41.26|"
expect_eq "Opening Balance total" "$(drive item-text "$main" 1263)" "100.00"
expect_eq "Ending Balance total" "$(drive item-text "$main" 1264)" "41.26"

note "one row edited, then Exit saves"
# The focus is in row 2's Date cell: Tab twice to its Description, which is then selected.
date=$(drive item "$main" "$(cell 2 1)") || fail "no Coffee date cell"
drive key "$date" 0x09 >/dev/null
drive key "$(drive item "$main" "$(cell 2 2)")" 0x09 >/dev/null
edit=$(drive item "$main" "$(cell 2 3)") || fail "no Coffee description cell"
drive chars "$edit" "Coffee beans"
drive key "$edit" 0x09 >/dev/null
drive wait-text "$edit" "Coffee beans" 5000 || fail "description is '$(drive text "$edit")'"
exit_tillory "$main"
wait_ended

python3 - "$WORK/original.CKB" "$data/CHECK1.CKB" <<'PY' || fail "saved records differ"
import sys
old, new = (open(p, "rb").read() for p in sys.argv[1:])
rec = lambda b: [b[i:i + 128] for i in range(128, len(b), 128)]
o, n = rec(old), rec(new)
by = {r[22:r.index(b"\0", 22)].decode(): r for r in o}
coffee = bytearray(by["Coffee"])
coffee[22:34] = b"Coffee beans"
want = [by["Old deposit"], by["Note without a date"], by["OPENING BALANCE"], by["Grocer"], by["Hardware"],
        bytes(coffee)]
if new[:128] != old[:128]:
    sys.exit("the header changed")
for i, (got, expected) in enumerate(zip(n, want)):
    if got != expected:
        sys.exit("record %d: got %s, expected %s" % (i, got.hex(), expected.hex()))
if len(n) != len(want):
    sys.exit("%d records saved, expected %d" % (len(n), len(want)))
PY

note "Restore from Backup names the register's own figures, the set-aside records in none"
today=$(date +%F)
saved=$(md5sum <"$data/CHECK1.CKB")
start_tillory
main=$(main_window) || fail "no main window the second time"
open_existing_account
answer_box "Tillory" "2 transactions have dates Tillory cannot show; they are kept unchanged at the start of the account file, outside the register and its balances.\\n\\n    19791231  Old deposit\\n    (no date)  Note without a date"
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"
expect_eq "Ending Balance total after the save" "$(drive item-text "$main" 1264)" "41.26"
drive command "$main" 1060 >/dev/null
dialog=$(drive wait-dialog 2400 10000) || fail "no restore list"
expect_eq "restore list" "$(drive list-items "$dialog" 2400)" "$today\\t4 transactions\\tending balance 41.26"
drive click "$dialog" 1 >/dev/null
answer_box "Restore from Backup" "Replace Household (4 transactions, ending balance 41.26) with the copy of $today (4 transactions, ending balance 41.26)?\\n\\nThe account as it is now is kept as today's backup copy in CKdata\\Backup." 7
expect_eq "account after No" "$(md5sum <"$data/CHECK1.CKB")" "$saved"
exit_tillory "$main"
wait_ended
note "passed"
