#!/usr/bin/env bash
# Typing a check into a new account: Tab through Date, Num, Description and
# Payment, Enter to the next row; the row is saved when left.  Then the check
# is reconciled with R in View > Current: it leaves the view and the opening
# balance takes its amount.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"

# Cell of row r, field f: control id 1130 + 7r + f.
cell() { drive item "$main" $((1130 + 7 * $1 + $2)); }
text_of() { drive item-text "$main" $((1130 + 7 * $1 + $2)); }
wait_cell() {
  local id=$((1130 + 7 * $1 + $2)) want=$3
  for _ in $(seq 100); do [ "$(drive item-text "$main" $id)" == "$want" ] && return 0; sleep 0.1; done
  fail "cell $1,$2: got '$(drive item-text "$main" $id)', expected '$want'"
}
no_message_box() {
  if box=$(drive wait-message-box 300 2>/dev/null); then fail "unexpected message: $box"; fi
}

note "everything is reconciled, so View > Current shows one blank row"
expect_eq "opening balance" "$(drive item-text "$main" 1263)" "1,250.00"
expect_eq "row 0 date" "$(text_of 0 1)" ""

note "type a check and leave it with Enter"
drive chars "$(cell 0 1)" "01/20/26" >/dev/null
drive key "$(cell 0 1)" 9 >/dev/null
drive chars "$(cell 0 2)" "101" >/dev/null
drive key "$(cell 0 2)" 9 >/dev/null
drive chars "$(cell 0 3)" "Groceries" >/dev/null
drive key "$(cell 0 3)" 9 >/dev/null
drive chars "$(cell 0 4)" "45.1" >/dev/null
drive key "$(cell 0 4)" 13 >/dev/null
wait_cell 0 6 "1,204.90"
no_message_box
expect_eq "payment shown" "$(text_of 0 4)" "45.10"
expect_eq "ending balance" "$(drive item-text "$main" 1264)" "1,204.90"
expect_eq "new row under the check" "$(text_of 1 6)" "1,204.90"

account=$(ls "$APP"/CKdata/*.CKB | head -1)
[ -n "$account" ] || fail "no account file"
expect_eq "file size (header and two records)" "$(stat -c %s "$account")" 384
rec=256  # the second record: the check
expect_eq "check date" "$(dd if="$account" bs=1 skip=$((rec + 2)) count=8 2>/dev/null)" "20260120"
expect_eq "check number" "$(dd if="$account" bs=1 skip=$((rec + 15)) count=3 2>/dev/null)" "101"
expect_eq "check description" "$(dd if="$account" bs=1 skip=$((rec + 22)) count=9 2>/dev/null)" "Groceries"
# 45.1 as a little-endian double.
expect_eq "check payment" "$(hex_bytes "$account" $((rec + 112)) 8)" "cd cc cc cc cc 8c 46 40"
expect_eq "not reconciled" "$(hex_bytes "$account" $rec 2)" "00 00"

note "Up from the empty new row drops it; Tab five times reaches R"
drive key "$(cell 1 1)" 38 >/dev/null
wait_cell 1 6 ""
for field in 1 2 3 4 5; do drive key "$(cell 0 $field)" 9 >/dev/null; done
drive chars "$(cell 0 0)" "r" >/dev/null
wait_cell 0 0 "R"
drive key "$(cell 0 0)" 40 >/dev/null
for _ in $(seq 100); do [ "$(drive item-text "$main" 1263)" == "1,204.90" ] && break; sleep 0.1; done
no_message_box
expect_eq "opening balance after R" "$(drive item-text "$main" 1263)" "1,204.90"
expect_eq "the check left the view" "$(text_of 0 3)" ""
expect_eq "reconciled in the file" "$(hex_bytes "$account" $rec 2)" "52 00"
expect_eq "file size" "$(stat -c %s "$account")" 384

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo PASS
