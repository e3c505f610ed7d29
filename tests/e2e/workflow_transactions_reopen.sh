#!/bin/bash
# Three transactions typed out of date order; after Exit and a new start,
# Open Most Recently Used shows them in date order with their balances.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

# type_into ROW FIELD TEXT KEY: characters into one cell, then a key (hex VK).
type_into() {
  local edit
  edit=$(drive item "$main" "$(cell "$1" "$2")") || fail "no cell $1,$2"
  [ -n "$3" ] && drive chars "$edit" "$3"
  drive key "$edit" "$4" >/dev/null
}

row() {
  local out="" f
  for f in 1 2 3 4 5 6; do out+="$(drive item-text "$main" "$(cell "$1" $f)")|"; done
  echo "$out"
}

# add_transaction ROW DATE NUM DESCRIPTION PAYMENT DEPOSIT
add_transaction() {
  type_into "$1" 1 "$2" 0x09
  type_into "$1" 2 "$3" 0x09
  type_into "$1" 3 "$4" 0x09
  type_into "$1" 4 "$5" 0x09
  type_into "$1" 5 "$6" 0x0D
  # Committed rows move to their date order: wait until the next row is the new one.
  drive wait-text "$(drive item "$main" "$(cell $(($1 + 1)) 3)")" "" 5000 || fail "row $1 not taken"
  for r in 0 1 2; do
    [ "$(drive item-text "$main" "$(cell $r 3)")" == "$4" ] && return 0
  done
  fail "'$4' is not in the register: $(row 0) / $(row 1) / $(row 2)"
}

start_tillory
main=$(main_window) || fail "no main window"
create_account "Tom's Checking" "1,234.56" "12/15/26"  # also answers the closing note

note "typing three transactions"
add_transaction 0 "12/20/26" "101" "Grocer" "45.10" ""
add_transaction 1 "12/17/26" "" "Pay check" "" "500.00"
add_transaction 2 "12/18/26" "102" "Power company" "20.00" ""
exit_tillory "$main"
wait_ended
# Header, three transactions (the empty new row is not kept).
expect_eq "CHECK1.CKB size" "$(stat -c %s "$APP/CKdata/CHECK1.CKB")" "$((128 * 5))"

note "start again, Open Most Recently Used"
start_tillory
main=$(main_window) || fail "no main window the second time"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1034 >/dev/null
drive wait-text "$main" "Tillory - [Tom's Checking]" 10000 || fail "title is '$(drive text "$main")'"

expect_eq "row 0" "$(row 0)" "12/17/26||Pay check||500.00|1,734.56|"
expect_eq "row 1" "$(row 1)" "12/18/26|102|Power company|20.00||1,714.56|"
expect_eq "row 2" "$(row 2)" "12/20/26|101|Grocer|45.10||1,669.46|"
expect_eq "Opening Balance total" "$(drive item-text "$main" 1263)" "1,234.56"
expect_eq "Ending Balance total" "$(drive item-text "$main" 1264)" "1,669.46"
exit_tillory "$main"
wait_ended
note "passed"
