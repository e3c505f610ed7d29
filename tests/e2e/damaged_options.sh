#!/usr/bin/env bash
# A damaged Options.dta never locks anyone out.  No password and a bad
# signature: the start says the file was damaged and the recent account
# opens; cut at 813 bytes (the older form's size), no password is asked.  A
# password set and Options.dta left empty (a torn write): the settings come
# from the last good copy, Options.bak, and the password is still asked; a
# flipped byte in the password's check value: the password still opens, and
# so does a stray byte beside it with no Options.bak.  Neither copy readable:
# the start says once which settings went back to their defaults and that a
# password, if one was set, is gone.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup
options=$APP/CKoptions/Options.dta
lastgood=$APP/CKoptions/Options.bak

# start_note TEXT: the one message box of the start, before the main window;
# it must contain TEXT.  Sets main.
start_note() {
  start_tillory
  local box
  box=$(drive wait-message-box 20000) || fail "no message at start about the options file"
  echo "$box" | grep -qF "$1" || fail "the message at start does not say '$1': $box"
  drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
  main=$(main_window) || fail "no main window"
}

# no_message_box: none is open now, nor comes within a second.
no_message_box() {
  local box
  if box=$(drive wait-message-box 1000); then fail "unexpected message box: $box"; fi
}

start_tillory
main=$(main_window) || fail "no main window"
create_account "Household" "100.00" "01/15/26"
exit_tillory "$main"
wait_ended
[ -s "$lastgood" ] || fail "no second copy of the options file"
cmp -s "$options" "$lastgood" || fail "the second copy differs from Options.dta"

note "no password, a bad signature: the recent account opens"
printf '\x78\x56\x34\x12' | dd of="$options" bs=1 conv=notrunc status=none
start_note "was damaged"
intro=$(intro_dialog) || fail "no start-up dialog"
no_message_box
drive click "$intro" 1034 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 20000 >/dev/null ||
  fail "the recent account did not open: $(drive text "$main")"
no_message_box
exit_tillory "$main"
wait_ended
expect_eq "signature after the repair" "$(hex_bytes "$options" 0 4)" "fd ff ff ff"

note "no password, Options.dta cut at 813 bytes: no password is asked"
# 813 bytes is also the older form's size; its password bytes are then zero.
truncate -s 813 "$options"
start_note "was damaged"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
if ! list=$(drive wait-dialog 2110 20000); then
  drive wait-dialog 2300 1000 >/dev/null && fail "a password was asked, though none was set"
  fail "no account list"
fi
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 20000 >/dev/null || fail "title: $(drive text "$main")"
exit_tillory "$main"
wait_ended
expect_eq "Options.dta size after the repair" "$(stat -c %s "$options")" 865

note "a password set, then Options.dta left empty: the password is still asked"
python3 - "$options" <<'PY'
import hashlib, os, struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
assert len(data) == 865, len(data)
salt = os.urandom(16)
digest = hashlib.pbkdf2_hmac('sha256', b"Secret1", salt, 600000, 32)
data[813:865] = struct.pack('<I', 600000) + salt + digest
open(path, 'wb').write(bytes(data))
PY
start_tillory
main=$(main_window) || fail "no main window"
quit_at_start
wait_ended
cmp -s "$options" "$lastgood" || fail "the exit did not bring the second copy up to date"
: >"$options"
start_note "last good copy"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
entry=$(drive wait-dialog 2300 10000) || fail "the password was not asked"
drive chars "$(drive item "$entry" 2300)" "Secret1"
drive click "$entry" 1 >/dev/null
list=$(drive wait-dialog 2110 20000) || fail "the password did not lead to the account list"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 20000 >/dev/null || fail "title: $(drive text "$main")"
exit_tillory "$main"
wait_ended
expect_eq "Options.dta size after the repair" "$(stat -c %s "$options")" 865

note "a password set and one byte of its check value flipped: the password still opens"
# The value stays well formed, so only its last good copy can tell.
printf '\x01' | dd of="$options" bs=1 seek=850 conv=notrunc status=none
cmp -s "$options" "$lastgood" && fail "the flip did not change Options.dta"
start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
entry=$(drive wait-dialog 2300 10000) || fail "the password was not asked"
drive chars "$(drive item "$entry" 2300)" "Secret1"
drive click "$entry" 1 >/dev/null
if ! list=$(drive wait-dialog 2110 20000); then
  box=$(drive windows '#32770' -) || true
  fail "the password did not lead to the account list; dialogs: $box"
fi
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 20000 >/dev/null || fail "title: $(drive text "$main")"
exit_tillory "$main"
wait_ended
cmp -s "$options" "$lastgood" || fail "Options.dta was not mended from its last good copy"

note "a password set, no Options.bak and a stray byte beside the check value: still asked"
rm "$lastgood"
printf 'x' | dd of="$options" bs=1 seek=804 conv=notrunc status=none
start_note "every setting in it was kept"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
entry=$(drive wait-dialog 2300 10000) || fail "the password was not asked: the check value was dropped"
drive chars "$(drive item "$entry" 2300)" "Secret1"
drive click "$entry" 1 >/dev/null
list=$(drive wait-dialog 2110 20000) || fail "the password did not lead to the account list"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 20000 >/dev/null || fail "title: $(drive text "$main")"
exit_tillory "$main"
wait_ended

note "neither copy readable: one message at start, then no password"
truncate -s 812 "$options"
truncate -s 100 "$lastgood"
start_note "If a password was set, it is gone"
intro=$(intro_dialog) || fail "no start-up dialog"
no_message_box
drive click "$intro" 1033 >/dev/null
list=$(drive wait-dialog 2110 20000) || fail "no account list (a password was asked?)"
drive click "$list" 1 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 20000 >/dev/null || fail "title: $(drive text "$main")"
exit_tillory "$main"
wait_ended

note "said once: the next start has nothing to say"
start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
no_message_box
drive click "$intro" 2 >/dev/null
wait_ended
echo "PASS"
