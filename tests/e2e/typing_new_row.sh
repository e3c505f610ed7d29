#!/usr/bin/env bash
# A new row opened with Down under the last transaction can be left upward
# while it is empty; Tab asks for a date first, and a typed date keeps it.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"

cell() { drive item "$main" $((1130 + 7 * $1 + $2)); }
wait_cell() {
  local id=$((1130 + 7 * $1 + $2)) want=$3
  for _ in $(seq 100); do [ "$(drive item-text "$main" $id)" == "$want" ] && return 0; sleep 0.1; done
  fail "cell $1,$2: got '$(drive item-text "$main" $id)', expected '$want'"
}

note "a deposit in row 0, Down opens row 1"
drive chars "$(cell 0 1)" "01/16/26" >/dev/null
for field in 1 2 3 4; do drive key "$(cell 0 $field)" 9 >/dev/null; done
drive chars "$(cell 0 5)" "100" >/dev/null
drive key "$(cell 0 5)" 40 >/dev/null
wait_cell 1 6 "1,350.00"

note "Tab from the empty new row: the date message"
drive key "$(cell 1 1)" 9 >/dev/null
box=$(drive wait-message-box 10000) || fail "no date message"
caption=$(echo "$box" | cut -f2)
text=$(echo "$box" | cut -f3)
expect_eq "caption" "$caption" "Incorrect Date Format"
case "$text" in
  *"Or delete this transaction.") ;;
  *) fail "date message text: $text" ;;
esac
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "message stayed"

note "Up drops the empty row without a message"
drive key "$(cell 1 1)" 38 >/dev/null
wait_cell 1 6 ""
if box=$(drive wait-message-box 500 2>/dev/null); then fail "unexpected message: $box"; fi
account=$(ls "$APP"/CKdata/*.CKB | head -1)
expect_eq "saved: header, opening balance and the deposit" "$(stat -c %s "$account")" 384

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo PASS
