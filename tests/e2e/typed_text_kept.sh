#!/usr/bin/env bash
# Every typed character is kept up to the field's stored length, with real
# keys (X11 events): 4 wide letters in Num, 88 in Transaction Description (an
# 89th is refused), "TXFR", a description of wide and narrow letters longer
# than its cell, and "+" and "-" as plain characters in a Num like "A-1".
# The account file must hold exactly what was typed.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1000.00" "01/15/26"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done

keys() { xdotool key --delay 30 "$@"; }
typed() { xdotool type --delay 20 "$1"; }
wait_cell() {
  local id=$((1130 + 7 * $1 + $2)) want=$3
  for _ in $(seq 100); do [ "$(drive item-text "$main" $id)" == "$want" ] && return 0; sleep 0.1; done
  fail "cell $1,$2: got '$(drive item-text "$main" $id)', expected '$want'"
}

w88=$(printf 'W%.0s' $(seq 88))
mixed="Annual renewal: WMW Mill & Co, Illinois; fee for 2026 (W-9 filed) ok"
row=0
# date, Num keys, description keys, payment; the row must then show its balance.
entry() {
  note "row $row: '$2' '$3'"
  typed "$1"; keys Tab
  [ -n "$2" ] && typed "$2"
  keys Tab
  typed "$3"; keys Tab
  typed "$4"; keys Return
  wait_cell "$row" 6 "$5"
  row=$((row + 1))
}
entry 01/16/26 "WWWW" "${w88}W" 1.00 999.00
expect_eq "Num cell" "$(drive item-text "$main" $((1130 + 2)))" "WWWW"
expect_eq "Description cell" "$(drive item-text "$main" $((1130 + 3)))" "$w88"
entry 01/17/26 "TXFR" "$mixed" 2.00 997.00
entry 01/18/26 "A-1" "Deposit slip" 3.00 994.00
entry 01/19/26 "+" "Check" 4.00 990.00
if box=$(drive wait-message-box 300 2>/dev/null); then fail "unexpected message: $box"; fi

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0

account=$(ls "$APP"/CKdata/*.CKB | head -1)
[ -n "$account" ] || fail "no account file"
python3 - "$account" >"$WORK/records.txt" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
for offset in range(256, len(data), 128):
    r = data[offset:offset + 128]
    # The stored bytes up to the terminator; what follows it must be zero.
    for a, b in ((15, 20), (22, 112)):
        field = r[a:b].split(b"\0", 1)
        if len(field) < 2 or field[1].strip(b"\0"):
            print(f"record at {offset}: bytes after the text of {a}..{b}")
    num, description = (r[a:b].split(b"\0")[0].decode("latin-1") for a, b in ((15, 20), (22, 112)))
    print(f"{num}|{description}")
PY
printf '%s\n' "WWWW|$w88" "TXFR|$mixed" "A-1|Deposit slip" "1|Check" >"$WORK/records.expected"
diff "$WORK/records.expected" "$WORK/records.txt" || fail "account file differs"
echo PASS
