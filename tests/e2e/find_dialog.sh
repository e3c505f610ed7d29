#!/usr/bin/env bash
# Find in the real program: the Find command opens the dialog with the text
# selected in the register, Find Next finds it without a message, an amount
# only as the register shows it (with the thousands separator), a text found
# nowhere gives "Cannot find" and gives the dialog back, an empty edit makes
# Enter close the dialog, and opening a menu closes it.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"

note "View > All shows the reconciled opening balance"
drive command "$main" 1011 >/dev/null
description=$(drive item "$main" 1133)  # row 0, Description
for _ in $(seq 50); do [ "$(drive text "$description")" = "OPENING BALANCE" ] && break; sleep 0.1; done
expect_eq "row 0 description" "$(drive text "$description")" "OPENING BALANCE"
# The cursor is in the new row below it; Up moves it to row 0's date, selected.
# (Posted, like the command after it, so the two arrive in this order.)
drive key "$(drive item "$main" 1138)" 38 >/dev/null  # VK_UP in row 1, Date

note "the Find command takes the selected date as its text"
drive command "$main" 1040 >/dev/null
dialog=$(drive wait-dialog 2310 10000) || fail "no Find dialog"
expect_eq "dialog title" "$(drive text "$dialog")" "Find"
expect_eq "find text" "$(drive item-text "$dialog" 2310)" "01/15/26"
drive state "$(drive item "$dialog" 1)" | grep -q "enabled=1" || fail "Find Next disabled with a text"

note "Find Next finds it: no message"
drive click "$dialog" 1 >/dev/null
if box=$(drive wait-message-box 1500); then fail "unexpected message: $box"; fi
drive set-text "$dialog" 2310 "opening"
drive click "$dialog" 1 >/dev/null
if box=$(drive wait-message-box 1500); then fail "unexpected message: $box"; fi

note "amounts as the register shows them (the guide's rule): 1,250 finds 1,250.00, 1250 does not"
drive set-text "$dialog" 2310 "1,250"
drive click "$dialog" 1 >/dev/null
if box=$(drive wait-message-box 1500); then fail "1,250 not found: $box"; fi
drive set-text "$dialog" 2310 "1250"
drive click "$dialog" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "1250 was found in 1,250.00"
expect_eq "message text" "$(echo "$box" | cut -f3)" 'Cannot find "1250"'
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "the message stayed"

note "a text found nowhere"
drive set-text "$dialog" 2310 "zzz"
drive click "$dialog" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no Cannot find message"
expect_eq "message caption" "$(echo "$box" | cut -f2)" "Tillory"
expect_eq "message text" "$(echo "$box" | cut -f3)" 'Cannot find "zzz"'
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "the message stayed"
for _ in $(seq 50); do [ "$(drive foreground)" = "$dialog" ] && break; sleep 0.1; done
expect_eq "active window after the message" "$(drive foreground)" "$dialog"

note "an empty edit disables Find Next and Enter closes the dialog"
drive set-text "$dialog" 2310 ""
drive state "$(drive item "$dialog" 1)" | grep -q "enabled=0" || fail "Find Next enabled without a text"
drive key "$(drive item "$dialog" 2310)" 13 >/dev/null
drive wait-gone "$dialog" 10000 >/dev/null || fail "Enter did not close the dialog"

note "opening a menu closes the dialog"
drive command "$main" 1040 >/dev/null
dialog=$(drive wait-dialog 2310 10000) || fail "no Find dialog the second time"
read -r left top _ _ <<<"$(drive rect "$main")"
frame=$(drive metric 33)     # SM_CYFRAME
caption=$(drive metric 4)    # SM_CYCAPTION
menu_bar=$(drive metric 15)  # SM_CYMENU
xdotool mousemove $((left + frame + 15)) $((top + frame + caption + menu_bar / 2)) click 1
drive wait-gone "$dialog" 10000 >/dev/null || fail "the File menu did not close the dialog"
xdotool key --delay 200 Escape Escape

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo PASS
