#!/usr/bin/env bash
# Ten transactions entered with real keys (X11 events): "+" in Num for the
# next check number, and description completion accepted with Tab or Enter,
# which also brings the amount.  The account file must hold all ten.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1000.00" "01/15/26"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done

wait_cell() {
  local id=$((1130 + 7 * $1 + $2)) want=$3
  for _ in $(seq 100); do [ "$(drive item-text "$main" $id)" == "$want" ] && return 0; sleep 0.1; done
  local shown=""
  for f in 0 1 2 3 4 5 6; do shown+="[$(drive item-text "$main" $((1130 + 7 * $1 + f)))]"; done
  fail "cell $1,$2: got '$(drive item-text "$main" $id)', expected '$want'; row $1: $shown"
}
keys() { xdotool key --delay 30 "$@"; }
typed() { xdotool type --delay 30 "$1"; }

# Every row starts in its Date cell: date, Tab, Num keys, Tab, description keys.
# The rest of a row is given as xdotool key names and texts in order; the row
# must then show the description and the running balance.
row=0
entry() {
  local date=$1 num=$2 desc=$3 shown=$4 balance=$5; shift 5
  note "row $row: $date '$num' '$desc'"
  typed "$date"; keys Tab
  [ -n "$num" ] && typed "$num"
  keys Tab
  typed "$desc"
  for step in "$@"; do
    case $step in
      key:*) keys "${step#key:}" ;;
      *) typed "$step" ;;
    esac
  done
  wait_cell "$row" 6 "$balance"
  expect_eq "row $row description" "$(drive item-text "$main" $((1130 + 7 * row + 3)))" "$shown"
  row=$((row + 1))
}

entry 01/16/26 "+" Groceries Groceries 954.90 key:Tab 45.10 key:Return
entry 01/17/26 "+" "Gas station" "Gas station" 924.90 key:Tab 30.00 key:Return
entry 01/18/26 "" Salary Salary 2,924.90 key:Tab key:Tab 2000.00 key:Return
# "gro" completes to Groceries, Tab brings 45.10 into Payment, Enter leaves.
entry 01/19/26 "+" gro Groceries 2,879.80 key:Tab key:Return
entry 01/20/26 "+" "Coffee shop" "Coffee shop" 2,875.30 key:Tab 4.50 key:Return
# The most recent "co" is the coffee shop; the amount comes along.
entry 01/21/26 "+" co "Coffee shop" 2,870.80 key:Tab key:Return
# Enter accepts too; the deposit goes to Deposit, Enter twice leaves the row.
entry 01/22/26 "" sa Salary 4,870.80 key:Return key:Return key:Return
# The filled amount can be typed over.
entry 01/23/26 "+" gas "Gas station" 4,838.80 key:Tab 32.00 key:Return
# "+" twice skips a number.
entry 01/24/26 "++" Rent Rent 4,038.80 key:Tab 800.00 key:Return
# Letter case does not matter; typing on narrows the suggestion.
entry 01/25/26 "+" GROC Groceries 3,993.70 key:Tab key:Return

if box=$(drive wait-message-box 300 2>/dev/null); then fail "unexpected message: $box"; fi
expect_eq "ending balance" "$(drive item-text "$main" 1264)" "3,993.70"

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0

account=$(ls "$APP"/CKdata/*.CKB | head -1)
[ -n "$account" ] || fail "no account file"
python3 - "$account" >"$WORK/records.txt" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
for offset in range(128, len(data), 128):
    r = data[offset:offset + 128]
    text = lambda a, b: r[a:b].split(b"\0")[0].decode("latin-1")
    payment, deposit = struct.unpack("<dd", r[112:128])
    print(f"{text(0, 2)}|{text(2, 11)}|{text(15, 20)}|{text(22, 112)}|{payment:.2f}|{deposit:.2f}")
PY
cat >"$WORK/records.expected" <<'TXT'
R|20260115||OPENING BALANCE|0.00|1000.00
|20260116|1|Groceries|45.10|0.00
|20260117|2|Gas station|30.00|0.00
|20260118||Salary|0.00|2000.00
|20260119|3|Groceries|45.10|0.00
|20260120|4|Coffee shop|4.50|0.00
|20260121|5|Coffee shop|4.50|0.00
|20260122||Salary|0.00|2000.00
|20260123|6|Gas station|32.00|0.00
|20260124|8|Rent|800.00|0.00
|20260125|9|Groceries|45.10|0.00
TXT
diff "$WORK/records.expected" "$WORK/records.txt" || fail "account file differs"
echo PASS
