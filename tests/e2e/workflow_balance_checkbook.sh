#!/bin/bash
# Balance Checkbook against an account whose reconciled ("R") transactions
# total 799.75: balanced, one cent off, a negative difference, a refused
# amount and the No answer.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

mkdir -p "$APP/CKdata"
python3 - "$APP/CKdata/CHECK1.CKB" <<'PY'
import struct, sys
def record(r, key, num, desc, pay, dep):
    b = bytearray(128)
    if r: b[0] = ord('R')
    b[2:10] = key.encode()
    b[11:13] = struct.pack('<H', int(key[:4])); b[13:15] = struct.pack('<H', __import__('datetime').date(int(key[:4]), int(key[4:6]), int(key[6:])).timetuple().tm_yday)
    b[15:15 + len(num)] = num.encode()
    b[22:22 + len(desc)] = desc.encode()
    b[112:120] = struct.pack('<d', pay); b[120:128] = struct.pack('<d', dep)
    return bytes(b)
h = bytearray(128); h[0] = 0xFE; h[2:10] = b"Checking"
h[91:99] = struct.pack('<d', 1000.0); h[99:107] = b"20261201"
h[108:110] = struct.pack('<H', 2026); h[110:112] = struct.pack('<H', 335)
open(sys.argv[1], 'wb').write(bytes(h) + record(True, "20261201", "", "OPENING BALANCE", 0, 1000.0)
    + record(True, "20261203", "101", "Rent", 200.25, 0) + record(False, "20261205", "102", "Grocer", 50.0, 0))
PY

start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "no account list"
expect_eq "list file name" "$(drive item-text "$list" 2113)" "CHECK1.CKB"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Checking]" 10000 || fail "title is '$(drive text "$main")'"
expect_eq "Opening Balance total" "$(drive item-text "$main" 1263)" "799.75"

QUESTION='Have you typed the letter "R" beside each transaction that is listed on your bank statement?'
# balance AMOUNT: Yes to the question, AMOUNT in dialog 10, OK.
balance() {
  drive command "$main" 1010 >/dev/null
  answer_box "Balance Checkbook" "$QUESTION" 6
  local dialog
  dialog=$(drive wait-dialog 2120 10000) || fail "no amount dialog"
  expect_eq "amount dialog starts with" "$(drive item-text "$dialog" 2120)" "0.00"
  drive set-text "$dialog" 2120 "$1"
  drive click "$dialog" 1 >/dev/null
  AMOUNT_DIALOG=$dialog
}

note "balanced"
balance "799.75"
answer_box "Balance Checkbook" "Your account balanced."
note "one cent"
balance "799.76"
answer_box "Balance Checkbook" 'Your account did not balance.\nThe difference is $  0.01.'
note "negative difference with separators"
balance "-1,000.25"
answer_box "Balance Checkbook" 'Your account did not balance.\nThe difference is $  -1,800.00.'
note "a refused amount keeps the dialog"
balance "12a"
answer_box "Amount Error" 'Enter a valid amount in the following\nformat 0,000,000.00.'
expect_eq "text kept" "$(drive item-text "$AMOUNT_DIALOG" 2120)" "12a"
drive click "$AMOUNT_DIALOG" 2 >/dev/null
drive wait-gone "$AMOUNT_DIALOG" 5000 || fail "Cancel did not close the amount dialog"
note "No shows the help hint only"
drive command "$main" 1010 >/dev/null
answer_box "Balance Checkbook" "$QUESTION" 7
answer_box "Balance Checkbook" "Select HELP for details on balancing your checking account."
drive wait-dialog 2120 1000 >/dev/null && fail "the amount dialog appeared after No"

# Nothing changed on disk.
expect_eq "CHECK1.CKB size" "$(stat -c %s "$APP/CKdata/CHECK1.CKB")" "512"
exit_tillory "$main"
wait_ended
note "passed"
