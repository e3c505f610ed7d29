#!/bin/bash
# Edit > Reconcile... on read-only media (a read-only bind mount, needs
# root): the window opens and ticks work; Finish and Later say nothing can be
# saved and leave the window open; Undo Last Reconcile is refused; no file in
# the folder changes.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup
trap 'status=$?; umount "$APP" 2>/dev/null || true; set +e; (exit $status); e2e_cleanup' EXIT

mkdir -p "$APP/CKdata"
python3 "$E2E_DIR/make_account.py" "$APP/CKdata/CHECK1.CKB" "Household" \
  "R,20261201,,OPENING BALANCE,0,100.00" "-,20261203,101,Grocer,45.10,0"
start_tillory
main=$(main_window) || fail "no main window"
quit_at_start
wait_ended
snapshot() { (cd "$APP" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }
before=$(snapshot)
mount --bind "$APP" "$APP" || fail "mount --bind failed (the scenario needs root)"
mount -o remount,bind,ro "$APP" || fail "remounting read-only failed"

start_tillory
main=$(main_window) || fail "no main window"
open_existing_account
drive wait-text "$main" "Tillory - [Household] (read-only)" 10000 || fail "title is '$(drive text "$main")'"
refusal='This account is on read-only media (a write-protected stick or a folder you cannot write to).\nYou can view, find, print and export, but nothing can be saved.'

note "the window opens and ticks"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done
xdotool key alt+e
sleep 0.3
xdotool key e
ask=$(drive wait-dialog 10830 10000) || fail "no statement dialog on read-only media"
xdotool type --delay 30 "12/31/26"
xdotool key Tab
xdotool type --delay 30 "54.90"
xdotool key Return
window=$(drive wait-dialog 10802 10000) || fail "no reconcile window on read-only media"
xdotool key space
for _ in $(seq 50); do [ "$(drive item-text "$window" 10815)" = "0.00" ] && break; sleep 0.1; done
expect_eq "difference" "$(drive item-text "$window" 10815)" "0.00"

note "Finish and Later say nothing can be saved"
xdotool key Return
answer_box "Read-Only Media" "$refusal"
xdotool key alt+e
answer_box "Read-Only Media" "$refusal"
drive state "$window" | grep -q "visible=1" || fail "the window closed"
xdotool key Escape
drive wait-gone "$window" 10000 >/dev/null || fail "Escape did not close the window"

note "Undo Last Reconcile is refused"
drive command "$main" 1081 >/dev/null
answer_box "Read-Only Media" "$refusal"

exit_tillory "$main"
wait_ended
umount "$APP" || fail "umount failed"
expect_eq "the folder" "$(snapshot)" "$before"
echo "PASS"
