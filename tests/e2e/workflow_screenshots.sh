#!/bin/bash
# Pictures of the start-up screen, the three wizard steps and a register with
# a dozen transactions.  They go to $TILLORY_SHOTS (docs/ when making the
# documentation's pictures), else into the scenario's own folder.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup
shots=${TILLORY_SHOTS:-$WORK/shots}
mkdir -p "$shots"

data=$APP/CKdata
mkdir -p "$data"
python3 - "$data/SAMPLE.CKB" <<'PY'
import struct, sys
def record(r, key, num, desc, pay, dep):
    b = bytearray(128)
    if r: b[0] = ord('R')
    b[2:10] = key.encode()
    b[11:13] = struct.pack('<H', int(key[:4])); b[13:15] = struct.pack('<H', __import__('datetime').date(int(key[:4]), int(key[4:6]), int(key[6:])).timetuple().tm_yday)
    b[15:15 + len(num)] = num.encode()
    b[20:22] = struct.pack('<H', int(num) if num else 0)
    b[22:22 + len(desc)] = desc.encode()
    b[112:120] = struct.pack('<d', pay); b[120:128] = struct.pack('<d', dep)
    return bytes(b)
h = bytearray(128); h[0] = 0xFE; h[2:17] = b"Family Checking"
h[91:99] = struct.pack('<d', 2450.0); h[99:107] = b"20261101"
h[108:110] = struct.pack('<H', 2026); h[110:112] = struct.pack('<H', 305)
rows = [
    (True, "20261101", "", "OPENING BALANCE", 0, 2450.00),
    (True, "20261102", "1201", "Rent", 950.00, 0),
    (True, "20261104", "", "Pay check", 0, 1875.40),
    (True, "20261105", "1202", "Electric company", 84.17, 0),
    (False, "20261108", "1203", "Grocery store", 126.53, 0),
    (False, "20261110", "", "ATM withdrawal", 60.00, 0),
    (False, "20261112", "1204", "Phone bill", 45.99, 0),
    (False, "20261115", "1205", "Car insurance", 212.00, 0),
    (False, "20261118", "", "Pay check", 0, 1875.40),
    (False, "20261120", "1206", "Water and sewer", 38.25, 0),
    (False, "20261123", "1207", "Hardware store", 27.80, 0),
    (False, "20261126", "", "Birthday gift from Gran", 0, 50.00),
    (False, "20261129", "1208", "Grocery store", 98.61, 0),
]
open(sys.argv[1], 'wb').write(bytes(h) + b"".join(record(*r) for r in rows))
PY

start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
shoot "$intro" intro.png

note "the wizard"
drive click "$intro" 1032 >/dev/null
drive wait-gone "$intro" 10000 || fail "the start-up choice stayed open"
step=$(drive wait-dialog 2120 10000) || fail "no name step"
drive set-text "$step" 2120 "Tom's Checking"
shoot "$step" wizard-name.png
drive click "$step" 1 >/dev/null
drive wait-gone "$step" 5000 || fail "name step stayed"
step=$(drive wait-dialog 2120 10000) || fail "no balance step"
drive set-text "$step" 2120 "1,234.56"
shoot "$step" wizard-balance.png
drive click "$step" 1 >/dev/null
drive wait-gone "$step" 5000 || fail "balance step stayed"
step=$(drive wait-dialog 2120 10000) || fail "no date step"
drive set-text "$step" 2120 "12/15/26"
shoot "$step" wizard-date.png
drive click "$step" 2 >/dev/null  # cancelled: nothing is created
drive wait-gone "$step" 5000 || fail "date step stayed"
[ -e "$data/CHECK1.CKB" ] && fail "a cancelled wizard left CHECK1.CKB"

note "a register with a dozen transactions"
intro=$(intro_dialog) || fail "no start-up dialog after the wizard"
drive click "$intro" 1033 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "no account list"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Family Checking]" 10000 || fail "title is '$(drive text "$main")'"
drive command "$main" 1011 >/dev/null  # View > All: every transaction
drive wait-text "$(drive item "$main" "$(cell 12 3)")" "Grocery store" 5000 || fail "View All did not fill the rows"
shoot "$main" register.png
exit_tillory "$main"
wait_ended
note "passed"
