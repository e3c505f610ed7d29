#!/bin/bash
# Tillory on read-only media (a read-only bind mount of its folder, which
# behaves like a stick with its write-protect switch on): the password is
# still asked, the account opens for viewing with "(read-only)" in the title,
# Find and Print work, typing and New Transaction are refused with one message each,
# and Exit writes nothing at all.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup
# The mount goes before the work folder is removed, also when a step fails.
trap 'status=$?; umount "$APP" 2>/dev/null || true; set +e; (exit $status); e2e_cleanup' EXIT

data=$APP/CKdata
mkdir -p "$data"
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Household" \
  "R,20261201,,OPENING BALANCE,0,100.00" "-,20261203,101,Grocer,45.10,0"

note "first run writes the options file; a password is set in it"
start_tillory
main=$(main_window) || fail "no main window"
quit_at_start
wait_ended
options=$APP/CKoptions/Options.dta
[ -f "$options" ] || fail "no Options.dta"
python3 - "$options" <<'PY'
import hashlib, os, struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
assert len(data) == 865, len(data)
salt = os.urandom(16)
digest = hashlib.pbkdf2_hmac("sha256", b"Secret1", salt, 600000, 32)  # the count this build writes
data[813:865] = struct.pack("<I", 600000) + salt + digest
open(path, 'wb').write(bytes(data))
PY
# Names, sizes, times and contents of everything in the program's folder.
snapshot() { (cd "$APP" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }
before=$(snapshot)

mount --bind "$APP" "$APP" || fail "mount --bind failed (the scenario needs root)"
mount -o remount,bind,ro "$APP" || fail "remounting read-only failed"
touch "$APP/probe" 2>/dev/null && fail "the folder is still writable"

note "open for viewing, with the password"
start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
entry=$(drive wait-dialog 2300 10000) || fail "no password dialog on read-only media"
drive chars "$(drive item "$entry" 2300)" "Secret1"
drive click "$entry" 1 >/dev/null
list=$(drive wait-dialog 2110 10000) || fail "the password did not lead to the list"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Household] (read-only)" 10000 || fail "title is '$(drive text "$main")'"
expect_eq "row 0" "$(drive item-text "$main" "$(cell 0 3)")" "Grocer"  # View Current: outstanding only

refusal='This account is on read-only media (a write-protected stick or a folder you cannot write to).\nYou can view, find, print and export, but nothing can be saved.'
note "typing is refused once, with the message"
description=$(drive item "$main" "$(cell 0 3)")
drive chars "$description" "x"
answer_box "Read-Only Media" "$refusal"
expect_eq "description after typing" "$(drive item-text "$main" "$(cell 0 3)")" "Grocer"
note "New Transaction is refused"
drive command "$main" 1008 >/dev/null
answer_box "Read-Only Media" "$refusal"

note "Find works"
drive command "$main" 1040 >/dev/null
find=$(drive wait-dialog 2310 10000) || fail "no Find dialog"
drive click "$find" 2 >/dev/null
drive wait-gone "$find" 5000 || fail "Find did not close"

note "Print starts as usual"
drive command "$main" 1007 >/dev/null
range=$(drive wait-dialog 2100 10000) || fail "no Print Range dialog on read-only media"
drive click "$range" 2 >/dev/null
drive wait-gone "$range" 5000 || fail "Print Range did not close"

exit_tillory "$main"
wait_ended
umount "$APP" || fail "umount failed"
expect_eq "the program's folder after a read-only session" "$(snapshot)" "$before"
note "passed"
