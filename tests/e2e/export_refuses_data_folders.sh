#!/usr/bin/env bash
# File > Export Account Data aimed at the open account's own CHECK1.CKB, and at
# a file in CKoptions: refused with a message before anything is written (and
# before any question about replacing it), so the account file and the folders
# are as they were.  Elsewhere a file that is there is replaced only after Yes.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"
cp "$APP/CKdata/CHECK1.CKB" "$WORK/CHECK1.before"
ls "$APP/CKoptions" "$APP/CKdata" >"$WORK/folders.before"

# open_save_dialog: Export Account Data with All as the range; sets save and name_id.
open_save_dialog() {
  drive command "$main" 1031 >/dev/null
  # The Print Range dialog comes first; All is chosen.
  if range=$(drive wait-dialog 2100 3000); then drive click "$range" 1 >/dev/null; fi
  save=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no save dialog"
  name_id=1148
  drive item "$save" 1148 >/dev/null || name_id=1152
}

# The refusal comes first, before any question about replacing the file that
# is there, and the save dialog stays open for another choice.
for target in "CKdata\\CHECK1.CKB" "CKoptions\\Export.csv"; do
  note "export to $target"
  open_save_dialog
  drive set-text "$save" $name_id "$(winepath_of "$APP")\\$target" >/dev/null
  drive click "$save" 1 >/dev/null
  box=$(drive wait-message-box 10000) || fail "no message after Save"
  echo "$box" | grep -q "CKdata and CKoptions" || fail "not refused first: $box"
  drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
  drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "message stays"
  drive state "$save" | grep -q "visible=1" || fail "the save dialog closed with the refusal"
  drive click "$save" 2 >/dev/null
  drive wait-gone "$save" 10000 || fail "the save dialog stays after Cancel"
done

note "a file that is there elsewhere: the question comes, No keeps it, Yes replaces it"
printf 'kept\r\n' >"$APP/Earlier.csv"
open_save_dialog
for answer in 7 6; do
  drive set-text "$save" $name_id "$(winepath_of "$APP")\\Earlier.csv" >/dev/null
  drive click "$save" 1 >/dev/null
  box=$(drive wait-message-box 10000) || fail "no question about the file that is there"
  echo "$box" | grep -q "replace" || fail "not the replace question: $box"
  drive click "$(echo "$box" | cut -f1)" $answer >/dev/null
  drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "the question stays"
  if [ "$answer" = 7 ]; then
    expect_eq "the file after No" "$(cat "$APP/Earlier.csv")" "$(printf 'kept\r')"
    drive state "$save" | grep -q "visible=1" || fail "the save dialog closed after No"
  fi
done
box=$(drive wait-message-box 10000) || fail "no message after the export"
echo "$box" | grep -q "has been exported" || fail "not exported: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
head -c 40 "$APP/Earlier.csv" | grep -q "R,Date,Num" || fail "the file was not replaced: $(head -c 40 "$APP/Earlier.csv")"

cmp "$WORK/CHECK1.before" "$APP/CKdata/CHECK1.CKB" || fail "CHECK1.CKB was changed by the export"
ls "$APP/CKoptions" "$APP/CKdata" >"$WORK/folders.after"
cmp "$WORK/folders.before" "$WORK/folders.after" || fail "the folders changed: $(cat "$WORK/folders.after")"
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
