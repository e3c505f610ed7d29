#!/usr/bin/env bash
# Taking slips back with real keys (X11 events through the message loop): Esc
# puts a half-edited row back as the file holds it, Shift+Tab from Payment
# reaches Description, and three edits are undone with Ctrl+Z and redone with
# Ctrl+Y, the account file holding each state in turn.
. "$(dirname "$0")/lib.sh"
e2e_setup
data=$APP/CKdata
mkdir -p "$data"
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Household" \
  "-,20260105,,Pay,0,900.00" "-,20260106,101,Grocer,45.10,0" "-,20260107,,Bus,2.50,0" "-,20260108,,Fuel,30.00,0"
start_with_existing_account Household
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done

cell_id() { echo $((1130 + 7 * $1 + $2)); }
wait_cell() {
  local id want=$3
  id=$(cell_id "$1" "$2")
  for _ in $(seq 100); do [ "$(drive item-text "$main" "$id")" == "$want" ] && return 0; sleep 0.1; done
  fail "cell $1,$2: got '$(drive item-text "$main" "$id")', expected '$want'"
}
click_cell() {
  local handle left top right bottom
  handle=$(drive item "$main" "$(cell_id "$1" "$2")") || fail "no cell $1,$2"
  read -r left top right bottom < <(drive rect "$handle")
  xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
}
# The account file's records, one line each: R|date|num|description|payment|deposit.
records() {
  python3 - "$data/CHECK1.CKB" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
for offset in range(128, len(data), 128):
    r = data[offset:offset + 128]
    text = lambda a, b: r[a:b].split(b"\0")[0].decode("latin-1")
    payment, deposit = struct.unpack("<dd", r[112:128])
    print(f"{text(0, 2)}|{text(2, 11)}|{text(15, 20)}|{text(22, 112)}|{payment:.2f}|{deposit:.2f}")
PY
}
wait_records() {
  for _ in $(seq 100); do [ "$(records)" == "$2" ] && return 0; sleep 0.1; done
  fail "$1: the account file holds
$(records)
expected
$2"
}
no_message() { if box=$(drive wait-message-box 300 2>/dev/null); then fail "unexpected message: $box"; fi; }

opened=$(records)

note "Esc takes back a half-edited row"
click_cell 1 3
xdotool type --delay 20 "Oops"
xdotool key Tab
xdotool type --delay 20 "55"
wait_cell 1 4 "55"
xdotool key Escape
wait_cell 1 3 "Grocer"
wait_cell 1 4 "45.10"
xdotool key Down
no_message
sleep 0.5
expect_eq "file after Esc and Down" "$(records)" "$opened"

note "Shift+Tab from Payment reaches Description"
click_cell 2 4
xdotool key shift+Tab
xdotool type --delay 20 "Train"
wait_cell 2 3 "Train"
wait_cell 2 4 "2.50"
xdotool key Escape
wait_cell 2 3 "Bus"

note "three edits, each saved as its row is left"
states=("$opened")
click_cell 0 3
xdotool type --delay 20 "Salary"
xdotool key Down
wait_records "first edit" "$(printf '%s\n' "$opened" | sed '1s/|Pay|/|Salary|/')"
states+=("$(records)")
click_cell 1 4
xdotool type --delay 20 "12.00"
xdotool key Down
wait_records "second edit" "$(printf '%s\n' "${states[1]}" | sed '2s/|45.10|/|12.00|/')"
states+=("$(records)")
click_cell 3 0
xdotool type --delay 20 "R"
xdotool key Up
wait_records "third edit" "$(printf '%s\n' "${states[2]}" | sed '4s/^|/R|/')"
states+=("$(records)")
no_message
for k in 1 2 3; do
  [ "${states[$k]}" != "${states[$((k - 1))]}" ] || fail "edit $k changed nothing in the file"
done

note "Ctrl+Z three times, then Ctrl+Y three times"
for k in 2 1 0; do
  xdotool key ctrl+z
  wait_records "undo to state $k" "${states[$k]}"
done
wait_cell 0 3 "Pay"
for k in 1 2 3; do
  xdotool key ctrl+y
  wait_records "redo to state $k" "${states[$k]}"
done
wait_cell 0 3 "Salary"
no_message

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
expect_eq "file at exit" "$(records)" "${states[3]}"
echo PASS
