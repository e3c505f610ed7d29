#!/bin/bash
# A save that cannot go ahead names its cause, once, and the account file
# keeps its bytes: the file held by another program, a full drive, a drive
# made read-only during the session (needs root: tmpfs and bind mounts), and
# CKdata a plain file when a new account is created.  No message may claim
# the changes were saved.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup
data=$APP/CKdata
trap 'status=$?; umount "$data" 2>/dev/null || true; set +e; (exit $status); e2e_cleanup' EXIT

account=$data/CHECK1.CKB
win_account=$(winepath_of "$account")
in_use="Tillory cannot save the account: another program is using its file\\n$win_account\\nClose that program, or wait until it has finished with the file, and then try again."
disk_full='Cannot save Checkbook data because there is not enough free disk space.\nDelete files to free disk space and then try again.'
denied="Tillory cannot save the account: Windows does not allow it to write\\n$win_account\\nThe file may be marked read-only, the folder may be one you cannot change, or the drive may be write-protected."

# Says what is there instead: a copy still ending, say, or a message before the window.
no_main_window() {
  fail "no main window; windows: $(drive windows - - | tr '\n' '|'); copies in this folder: $(pgrep -fc "$APP/Tillory.exe")"
}

# boxes_until_question: answers every message box with OK up to the
# "Changes Not Saved" question and prints them, one "[caption] text" a line;
# the question's handle goes to $WORK/question.
boxes_until_question() {
  local box handle caption text
  for _ in 1 2 3 4; do
    box=$(drive wait-message-box 15000) || fail "no message box after Exit"
    IFS=$'\t' read -r handle caption text <<<"$box"
    if [ "$caption" = "Changes Not Saved" ]; then
      echo "$handle" >"$WORK/question"
      return 0
    fi
    echo "[$caption] $text"
    drive click "$handle" 1 >/dev/null
    drive wait-gone "$handle" 5000 >/dev/null || fail "message box '$caption' did not close"
  done
  fail "no \"Changes Not Saved\" question"
}

# One row: the account made, opened, a deposit typed; then FAULT runs and
# Exit saves; the one message must be EXPECTED and the file unchanged.
save_fails() {
  local name=$1 prepare=$2 fault=$3 expected=$4
  note "$name"
  umount "$data" 2>/dev/null || true
  rm -rf "$data"
  mkdir -p "$data"
  $prepare
  python3 "$E2E_DIR/make_account.py" "$account" "Household" \
    "R,20261201,,OPENING BALANCE,0,100.00" "-,20261203,101,Grocer,45.10,0"
  local before
  before=$(md5sum <"$account")
  start_tillory
  main=$(main_window) || no_main_window
  open_existing_account
  drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"
  drive chars "$(drive item "$main" "$(cell 1 1)")" "12/05/26" >/dev/null
  for field in 1 2 3 4; do drive key "$(drive item "$main" "$(cell 1 $field)")" 9 >/dev/null; done
  drive chars "$(drive item "$main" "$(cell 1 5)")" "100" >/dev/null
  $fault
  drive command "$main" 1023 >/dev/null
  expect_eq "$name: messages" "$(boxes_until_question)" "[Error Saving File] $expected"
  drive click "$(cat "$WORK/question")" 2 >/dev/null  # Cancel: close without the change
  wait_ended
  expect_eq "$name: account file" "$(md5sum <"$account")" "$before"
  [ -e "$data/CHECK1.CK~" ] && fail "$name: a temporary was left"
  return 0
}

nothing() { :; }
hold() {
  (exec timeout 60 "$WINE" "$TILLORY_HOLD" "$win_account" 6000 >"$WORK/hold.out" 2>&1) &
  hold_pid=$!
  for _ in $(seq 200); do grep -q held "$WORK/hold.out" 2>/dev/null && break; sleep 0.05; done
  grep -q held "$WORK/hold.out" || fail "the helper could not hold the file: $(cat "$WORK/hold.out")"
}
small_drive() { mount -t tmpfs -o size=256k tmpfs "$data" || fail "mount tmpfs failed (the scenario needs root)"; }
fill_drive() { dd if=/dev/zero of="$data/filler" bs=4096 >/dev/null 2>&1 || true; }
own_mount() { mount --bind "$data" "$data" || fail "mount --bind failed (the scenario needs root)"; }
read_only() {
  mount -o remount,bind,ro "$data" || fail "remounting read-only failed"
  touch "$data/probe" 2>/dev/null && fail "CKdata is still writable"
  return 0
}

save_fails "held by another program" nothing hold "$in_use"
wait "$hold_pid" || fail "the helper failed"
save_fails "full drive" small_drive fill_drive "$disk_full"
save_fails "drive made read-only" own_mount read_only "$denied"
umount "$data" || fail "umount failed"

note "CKdata a plain file: Create New Account says why and the start-up choice comes back"
rm -rf "$data"
printf 'not a folder' >"$data"
start_tillory
main=$(main_window) || no_main_window
CREATE_ACCOUNT_KEEP_NOTE=1 create_account "Household" "1250.00" "01/15/26"
answer_box "Error Saving File" \
  "Tillory cannot save the account: $(winepath_of "$data") is a file, not a folder.\\nMove or rename that file, and then try again."
intro=$(intro_dialog 10000) || fail "the start-up choice did not come back"
expect_eq "title" "$(drive text "$main")" "Tillory"
drive click "$intro" 2 >/dev/null
wait_ended
expect_eq "CKdata" "$(cat "$data")" "not a folder"
note "passed"
