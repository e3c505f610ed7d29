#!/usr/bin/env bash
# File > Export Account Data aimed at the open account's own CHECK1.CKB, and at
# a file in CKoptions: refused with a message before anything is written, so
# the account file and the folders are as they were.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"
cp "$APP/CKdata/CHECK1.CKB" "$WORK/CHECK1.before"
ls "$APP/CKoptions" "$APP/CKdata" >"$WORK/folders.before"

for target in "CKdata\\CHECK1.CKB" "CKoptions\\Export.csv"; do
  note "export to $target"
  drive command "$main" 1031 >/dev/null
  # The Print Range dialog comes first; All is chosen.
  if range=$(drive wait-dialog 2100 3000); then drive click "$range" 1 >/dev/null; fi
  save=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no save dialog"
  name_id=1148
  drive item "$save" 1148 >/dev/null || name_id=1152
  drive set-text "$save" $name_id "$(winepath_of "$APP")\\$target" >/dev/null
  drive click "$save" 1 >/dev/null
  box=$(drive wait-message-box 10000) || fail "no message after Save"
  # The save dialog's own overwrite question, when the file is there.
  if echo "$box" | grep -q -i "replace\|overwrite\|exists"; then
    drive click "$(echo "$box" | cut -f1)" 6 >/dev/null
    box=$(drive wait-message-box 10000) || fail "no message after the overwrite question"
  fi
  echo "$box" | grep -q "CKdata and CKoptions" || fail "not refused: $box"
  drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
  drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "message stays"
done

cmp "$WORK/CHECK1.before" "$APP/CKdata/CHECK1.CKB" || fail "CHECK1.CKB was changed by the export"
ls "$APP/CKoptions" "$APP/CKdata" >"$WORK/folders.after"
cmp "$WORK/folders.before" "$WORK/folders.after" || fail "the folders changed: $(cat "$WORK/folders.after")"
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
