#!/usr/bin/env bash
# A second copy started while the first runs, from the same folder or from a
# copy in another folder, while the start-up choice, the wizard, Account Info,
# Rename, Print Range, Import's dialogs, a message box or the password prompt is up: it restores the first copy's minimised window
# and brings the dialog to the front, but never enables a window the dialog
# has disabled; it exits with code 0 and creates and writes nothing.
. "$(dirname "$0")/lib.sh"
e2e_setup

start_tillory
first=$TILLORY_PID
main=$(main_window) || fail "no main window"
mkdir "$WORK/other"
cp "$APP/Tillory.exe" "$WORK/other/Tillory.exe"

# second_copy_over DIALOG WHAT: minimises the first copy, starts a second copy
# from the app folder and one from the other folder, and checks each time.
second_copy_over() {
  local dialog=$1 what=$2 folder state
  for folder in "$APP" "$WORK/other"; do
    note "$what: second copy from $folder"
    drive show "$main" 6 >/dev/null   # SW_MINIMIZE
    for _ in $(seq 50); do drive state "$main" | grep -q "iconic=1" && break; sleep 0.1; done
    drive state "$main" | grep -q "iconic=1" || fail "could not minimise: $(drive state "$main")"
    (cd "$APP" && find . -type f | sort | xargs md5sum) >"$WORK/before.txt"
    start_tillory "$folder"
    wait_exit "$TILLORY_PID"
    expect_eq "second copy's exit code" "$EXIT_CODE" 0
    state=$(drive state "$main")
    echo "$state" | grep -q "iconic=0" || fail "$what: first copy still minimised: $state"
    echo "$state" | grep -q "enabled=0" || fail "$what: the main window was enabled under the dialog: $state"
    state=$(drive state "$dialog")
    echo "$state" | grep -q "foreground=1" || fail "$what: the dialog is not in front: $state"
    (cd "$APP" && find . -type f | sort | xargs md5sum) | diff "$WORK/before.txt" - ||
      fail "$what: the second copy changed the first copy's files"
    expect_eq "files in the other folder" "$(ls "$WORK/other")" "Tillory.exe"
    drive windows CheckClass - | wc -l | grep -qx 1 || fail "more than one main window"
    kill -0 "$first" || fail "the first copy ended"
  done
}

intro=$(intro_dialog) || fail "no start-up dialog"
second_copy_over "$intro" "start-up choice"

note "the wizard over an open account"
create_account "Household" "100.00" "01/15/26"
drive command "$main" 1002 >/dev/null
step=$(drive wait-dialog 2120 10000) || fail "no wizard step"
second_copy_over "$step" "Create New Account"
drive click "$step" 2 >/dev/null
drive wait-gone "$step" 10000 || fail "wizard stayed open"

note "Account Info"
drive command "$main" 1038 >/dev/null
info=$(drive wait-dialog 2320 10000) || fail "no Account Info dialog"
second_copy_over "$info" "Account Info"
drive click "$info" 2 >/dev/null
drive wait-gone "$info" 10000 || fail "Account Info stayed open"

# over_command COMMAND CONTROL WHAT: a dialog opened by a menu command.
over_command() {
  drive command "$main" "$1" >/dev/null
  local dialog
  dialog=$(drive wait-dialog "$2" 10000) || fail "no dialog for $3"
  second_copy_over "$dialog" "$3"
  drive click "$dialog" 2 >/dev/null
  drive wait-gone "$dialog" 10000 || fail "$3 stayed open"
}
over_command 1030 2201 "Rename Open Account"
over_command 1007 2100 "Print Range"

note "Balance Checkbook's first question"
drive command "$main" 1010 >/dev/null
box=$(drive wait-message-box 10000) || fail "no Balance Checkbook question"
second_copy_over "$(echo "$box" | cut -f1)" "Balance Checkbook question"
drive click "$(echo "$box" | cut -f1)" 7 >/dev/null   # IDNO
box=$(drive wait-message-box 10000) || fail "no note after No"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive wait-gone "$(echo "$box" | cut -f1)" 10000 || fail "the note stayed"

note "File > Import...: the open dialog, the column mapping and its message, the preview"
printf 'When,What,Sum\r\n01/20/2026,Grocer,-45.10\r\n' >"$APP/odd.csv"
drive command "$main" 1061 >/dev/null
open=$(drive wait-dialog 1148 10000) || fail "no open dialog"
second_copy_over "$open" "Import's open dialog"
drive set-text "$open" 1148 "$(winepath_of "$APP/odd.csv")" >/dev/null
drive click "$open" 1 >/dev/null
mapping=$(drive wait-dialog 3200 10000) || fail "no column mapping"
second_copy_over "$mapping" "column mapping"
drive click "$mapping" 1 >/dev/null   # nothing chosen: its message
box=$(drive wait-message-box 10000) || fail "no message for an unusable choice"
second_copy_over "$(echo "$box" | cut -f1)" "column mapping's message"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive wait-gone "$(echo "$box" | cut -f1)" 10000 || fail "the mapping's message stayed"
drive state "$main" | grep -q "enabled=0" || fail "main window enabled under the mapping: $(drive state "$main")"
drive state "$mapping" | grep -q "foreground=1" || fail "the mapping is not in front: $(drive state "$mapping")"
xdotool key alt+d Down alt+e Down Down alt+a Down Down Down
drive click "$mapping" 1 >/dev/null
preview=$(drive wait-dialog 3101 10000) || fail "no preview after the mapping"
second_copy_over "$preview" "Import preview"
drive click "$preview" 2 >/dev/null
drive wait-gone "$preview" 10000 || fail "the preview stayed open"

note "with no dialog up the main window comes forward"
drive show "$main" 6 >/dev/null
for _ in $(seq 50); do drive state "$main" | grep -q "iconic=1" && break; sleep 0.1; done
start_tillory "$WORK/other"
wait_exit "$TILLORY_PID"
state=$(drive state "$main")
echo "$state" | grep -q "iconic=0" || fail "first copy still minimised: $state"
echo "$state" | grep -q "enabled=1" || fail "first copy not enabled: $state"
echo "$state" | grep -q "foreground=1" || fail "first copy not in front: $state"

note "the password prompt at the next start"
drive command "$main" 1035 >/dev/null
for step in 1 2; do
  dialog=$(drive wait-dialog 2300 10000) || fail "no Create Password dialog $step"
  drive set-text "$dialog" 2300 "pw"
  drive click "$dialog" 1 >/dev/null
  drive wait-gone "$dialog" 10000 || fail "Create Password dialog $step stayed"
done
box=$(drive wait-message-box 20000) || fail "no message after setting the password"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
exit_tillory "$main"
wait_exit "$first"
expect_eq "first copy's exit code" "$EXIT_CODE" 0
start_tillory
first=$TILLORY_PID
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1033 >/dev/null
prompt=$(drive wait-dialog 2300 10000) || fail "no password prompt"
second_copy_over "$prompt" "password prompt"

note "the first copy still quits normally"
drive click "$prompt" 2 >/dev/null
intro=$(intro_dialog) || fail "no start-up dialog after cancelling the password"
drive click "$intro" 2 >/dev/null
wait_exit "$first"
expect_eq "first copy's exit code" "$EXIT_CODE" 0
echo "PASS"
