#!/bin/bash
# A password set through the options file: Quit needs none, a wrong one (other
# letter case) is refused, Retry gives an empty entry, the right one opens.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

data=$APP/CKdata
mkdir -p "$data"
python3 - "$data/CHECK1.CKB" <<'PY'
import struct, sys
h = bytearray(128); h[0] = 0xFE; h[2:16] = b"Tom's Checking"
h[99:107] = b"20261201"; h[108:110] = struct.pack('<H', 2026); h[110:112] = struct.pack('<H', 335)
open(sys.argv[1], 'wb').write(bytes(h))
PY

note "first run writes the options file"
start_tillory
main=$(main_window) || fail "no main window"
quit_at_start
wait_ended
options=$APP/CKoptions/Options.dta
[ -f "$options" ] || fail "no Options.dta"

note "setting the verifier of \"Secret1\" in the options file"
python3 - "$options" <<'PY'
import hashlib, os, struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
assert len(data) == 865, len(data)
salt = os.urandom(16)
iterations = 600000  # the count this build writes; others are refused
digest = hashlib.pbkdf2_hmac('sha256', b"Secret1", salt, iterations, 32)
data[813:865] = struct.pack('<I', iterations) + salt + digest
open(path, 'wb').write(bytes(data))
PY

note "Quit needs no password"
start_tillory
main=$(main_window) || fail "no main window"
quit_at_start
wait_ended

note "a wrong password, Retry, the right one"
start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
entry=$(drive wait-dialog 2300 10000) || fail "no password dialog"
expect_eq "password title" "$(drive text "$entry")" "Password"
expect_eq "password label" "$(drive item-text "$entry" 2500)" "Enter Password:"
drive chars "$(drive item "$entry" 2300)" "secret1"
drive click "$entry" 1 >/dev/null
wrong=$(drive wait-dialog 4 10000) || fail "no Password Incorrect dialog"
expect_eq "wrong title" "$(drive text "$wrong")" "Password Incorrect"
expect_eq "wrong text" "$(drive item-text "$wrong" 2500)" "The password you entered is not correct."
drive click "$wrong" 4 >/dev/null
drive wait-gone "$wrong" 5000 || fail "Retry did not close the dialog"
entry=$(drive wait-dialog 2300 10000) || fail "no password dialog after Retry"
expect_eq "entry after Retry" "$(drive item-text "$entry" 2300)" ""
drive chars "$(drive item "$entry" 2300)" "Secret1"
drive click "$entry" 1 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "the right password did not lead to the list"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Tom's Checking]" 10000 || fail "title is '$(drive text "$main")'"
exit_tillory "$main"
wait_ended

note "Quit after a wrong password ends the program"
start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1034 >/dev/null
entry=$(drive wait-dialog 2300 10000) || fail "no password dialog"
drive chars "$(drive item "$entry" 2300)" "Secret12"
drive click "$entry" 1 >/dev/null
wrong=$(drive wait-dialog 4 10000) || fail "no Password Incorrect dialog"
drive click "$wrong" 2 >/dev/null
wait_ended

grep -q "Secret1" "$options" && fail "the password is in the options file as text"
note "passed"
