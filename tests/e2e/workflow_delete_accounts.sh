#!/bin/bash
# Deleting another account, then the open one: dialog 12 follows, Quit ends
# the program, and the next start has no most recently used account.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

data=$APP/CKdata
mkdir -p "$data"
python3 - "$data" <<'PY'
import struct, sys
def account(path, name):
    h = bytearray(128); h[0] = 0xFE; h[2:2 + len(name)] = name.encode()
    h[99:107] = b"20261201"; h[108:110] = struct.pack('<H', 2026); h[110:112] = struct.pack('<H', 335)
    open(path, 'wb').write(bytes(h))
account(sys.argv[1] + "/CHECK1.CKB", "Tom's Checking")
account(sys.argv[1] + "/SAMPLE.CKB", "Sample Account")
account(sys.argv[1] + "/CHECK2.CKB", "Savings")
PY

# list_dialog: waits for an account list and prints its handle.
list_dialog() { drive wait-dialog 2110 10000 || fail "no account list"; }

start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
list=$(list_dialog)
expect_eq "open list title" "$(drive text "$list")" "Open Existing Account"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Tom's Checking]" 10000 || fail "title is '$(drive text "$main")'"
[ -f "$data/CHECK1I.CKB" ] || fail "opening did not write the side file"

note "delete another account (the third in the list)"
drive command "$main" 1004 >/dev/null
list=$(list_dialog)
expect_eq "delete list title" "$(drive text "$list")" "Delete Existing Account"
box=$(drive item "$list" 2110)
drive key "$box" 0x28 >/dev/null
drive key "$box" 0x28 >/dev/null
drive wait-text "$(drive item "$list" 2113)" "CHECK2.CKB" 5000 || fail "Down did not reach CHECK2.CKB"
drive click "$list" 1 >/dev/null
verify=$(drive wait-dialog 2503 10000) || fail "no verification dialog"
expect_eq "verification title" "$(drive text "$verify")" "Delete Account Verification"
expect_eq "verification name" "$(drive item-text "$verify" 2110)" "Savings"
expect_eq "verification file" "$(drive item-text "$verify" 2113)" "CHECK2.CKB"
expect_eq "verification text" "$(drive item-text "$verify" 2502)" "Deletion of this account is permanent."
drive click "$verify" 1 >/dev/null
drive wait-gone "$verify" 10000 || fail "verification did not close"
[ -e "$data/CHECK2.CKB" ] && fail "CHECK2.CKB is still there"
expect_eq "title after deleting another" "$(drive text "$main")" "Tillory - [Tom's Checking]"

note "delete the open account"
drive command "$main" 1004 >/dev/null
list=$(list_dialog)
expect_eq "first entry file" "$(drive item-text "$list" 2113)" "CHECK1.CKB"
drive click "$list" 1 >/dev/null
verify=$(drive wait-dialog 2503 10000) || fail "no verification dialog"
expect_eq "verification name" "$(drive item-text "$verify" 2110)" "Tom's Checking"
drive click "$verify" 1 >/dev/null
choice=$(drive wait-dialog 1032 10000) || fail "no account choice after the deletion"
expect_eq "choice title" "$(drive text "$choice")" "Account"
expect_eq "choice open button" "$(drive item-text "$choice" 1033)" "&Open Existing Account"
drive item "$choice" 1034 >/dev/null && fail "the choice offers the most recently used account"
[ -e "$data/CHECK1.CKB" ] && fail "CHECK1.CKB is still there"
[ -e "$data/CHECK1I.CKB" ] && fail "CHECK1I.CKB is still there"
expect_eq "title without account" "$(drive text "$main")" "Tillory"
drive click "$choice" 2 >/dev/null
wait_ended
[ -f "$data/SAMPLE.CKB" ] || fail "SAMPLE.CKB went too"

note "next start: no most recently used account"
start_tillory
main=$(main_window) || fail "no main window the second time"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1034 >/dev/null
answer_box "Most Recently Used Account" \
  'You have not recently opened an account. \nAfter you open an account and then quit, you will \nbe able to open your most recently used account.'
quit_at_start
wait_ended
note "passed"
