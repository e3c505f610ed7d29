#!/usr/bin/env bash
# Edit > Reconcile... by keys (and one click) without an imported statement:
# the statement typed in, "show later transactions too", a click on a tick
# box, Ctrl+A; Later keeps the statement and the ticks for the next
# Reconcile; Cancel changes nothing;
# Finish with a difference left asks, No goes back, Yes adds a "Balance
# adjustment" on the statement date and marks it with the others; then in
# View > All a second statement reconciles the later transaction.
. "$(dirname "$0")/lib.sh"
e2e_setup
mkdir -p "$APP/CKdata"
python3 "$(dirname "$0")/make_account.py" "$APP/CKdata/CHECK1.CKB" "Household" \
  "R,20260115,,OPENING BALANCE,,1000.00" "-,20260120,,Grocer,45.10," "-,20260122,,Salary,,500.00" \
  "-,20260210,,Later one,10.00,"
start_with_existing_account "Household"
file="$APP/CKdata/CHECK1.CKB"
side="$APP/CKdata/CHECK1-reconcile.txt"
cp "$file" "$WORK/start.CKB"

focus_main() { for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && return; sleep 0.1; done; }
open_reconcile() {
  focus_main
  xdotool key alt+e
  sleep 0.3
  xdotool key e
  ask=$(drive wait-dialog 10830 10000) || fail "Alt+E, E opened no statement dialog"
}
wait_item() {  # wait_item WINDOW ID TEXT
  for _ in $(seq 50); do [ "$(drive item-text "$1" "$2")" = "$3" ] && return; sleep 0.1; done
  expect_eq "control $2" "$(drive item-text "$1" "$2")" "$3"
}
answer_box() {  # answer_box EXPECTED-TEXT-PART KEY
  local box
  box=$(drive wait-message-box 10000) || fail "no message ($1)"
  echo "$box" | grep -qF "$1" || fail "message: $box"
  xdotool key "$2"
  drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "message stays"
}

note "the statement typed in; show later; Ctrl+A"
open_reconcile
expect_eq "no proposal" "$(drive item-text "$ask" 10830)|$(drive item-text "$ask" 10831)" "|"
xdotool type --delay 30 "01/31/26"
xdotool key Tab
xdotool type --delay 30 "1450.00"
xdotool key Return
window=$(drive wait-dialog 10802 10000) || fail "no reconcile window"
expect_eq "rows up to the statement" "$(drive listview-rows "$window" 10802 3 | cut -f1,4 | tr '\n' '|')" \
  "unchecked	Grocer|unchecked	Salary|"
xdotool key alt+l
for _ in $(seq 50); do [ "$(drive listview-rows "$window" 10802 3 | wc -l)" = 3 ] && break; sleep 0.1; done
expect_eq "with later ones" "$(drive listview-rows "$window" 10802 3 | cut -f4 | tr '\n' '|')" "Grocer|Salary|Later one|"
xdotool key alt+l
for _ in $(seq 50); do [ "$(drive listview-rows "$window" 10802 3 | wc -l)" = 2 ] && break; sleep 0.1; done
# A click on the first row's box (the list's heading is about 24 pixels high here).
read -r left top _ _ <<<"$(drive rect "$(drive item "$window" 10802)")"
xdotool mousemove $((left + 10)) $((top + 30)) click 1
wait_item "$window" 10815 "495.10"
expect_eq "clicked" "$(drive listview-rows "$window" 10802 3 | cut -f1 | tr '\n' '|')" "checked|unchecked|"
xdotool key alt+t ctrl+a
wait_item "$window" 10815 "-4.90"
expect_eq "ticked" "$(drive listview-rows "$window" 10802 3 | cut -f1 | tr '\n' '|')" "checked|checked|"
expect_eq "cleared" "$(drive item-text "$window" 10813)" "1,454.90"

note "Later"
xdotool key alt+e
drive wait-gone "$window" 10000 >/dev/null || fail "Later did not close the window"
cmp "$WORK/start.CKB" "$file" || fail "Later changed the account file"
expect_eq "kept rows" "$(sed -n '2,4p' "$side" | cut -f1-3 | tr '\n' '|')" \
  "later	20260131	145000|tick	1	20260120|tick	2	20260122|"

note "Reconcile again: the kept statement and ticks; Escape cancels"
open_reconcile
expect_eq "kept date" "$(drive item-text "$ask" 10830)" "01/31/26"
expect_eq "kept balance" "$(drive item-text "$ask" 10831)" "1450.00"
xdotool key Return
window=$(drive wait-dialog 10802 10000) || fail "no reconcile window"
expect_eq "kept ticks" "$(drive listview-rows "$window" 10802 3 | cut -f1 | tr '\n' '|')" "checked|checked|"
expect_eq "difference" "$(drive item-text "$window" 10815)" "-4.90"
cp "$side" "$WORK/later.txt"
xdotool key Escape
drive wait-gone "$window" 10000 >/dev/null || fail "Escape did not close the window"
cmp "$WORK/start.CKB" "$file" || fail "Cancel changed the account file"
cmp "$WORK/later.txt" "$side" || fail "Cancel changed the reconcile file"

note "Finish with a difference: No goes back, Yes adds the adjustment"
open_reconcile
xdotool key Return
window=$(drive wait-dialog 10802 10000) || fail "no reconcile window"
xdotool key Return
answer_box 'Add a "Balance adjustment" transaction of $ -4.90 dated 01/31/26 and finish?' Return
drive state "$window" | grep -q "visible=1" || fail "No did not go back to the window"
cmp "$WORK/start.CKB" "$file" || fail "No changed the account file"
xdotool key alt+f
answer_box 'The difference is $ -4.90.' y
answer_box 'The statement of 01/31/26 is reconciled: 3 transactions marked "R", a "Balance adjustment" among them.' Return
drive wait-gone "$window" 10000 >/dev/null || fail "the window stays"
record() { dd if="$file" bs=1 skip=$((128 + $1 * 128 + $2)) count="$3" 2>/dev/null | tr -d '\0'; }
expect_eq "records" "$(for i in 0 1 2 3 4; do echo -n "$(record $i 0 2) $(record $i 2 8) $(record $i 22 90)|"; done)" \
  "R 20260115 OPENING BALANCE|R 20260120 Grocer|R 20260122 Salary|R 20260131 Balance adjustment| 20260210 Later one|"
expect_eq "adjustment amount" "$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(); print(struct.unpack('<dd', d[128+3*128+112:128+3*128+128]))" "$file")" "(4.9, 0.0)"
wait_item "$main" 1263 "1,450.00"
grep -q "^later" "$side" && fail "Finish left the kept statement"

note "View > All: the next statement"
focus_main
xdotool key alt+v
sleep 0.3
xdotool key a
sleep 0.5
open_reconcile
expect_eq "starting" "$(drive item-text "$ask" 10832)" "Starting balance (the reconciled total): 1,450.00"
xdotool type --delay 30 "02/28/26"
xdotool key Tab
xdotool type --delay 30 "1440.00"
xdotool key Return
window=$(drive wait-dialog 10802 10000) || fail "no reconcile window"
expect_eq "the later one" "$(drive listview-rows "$window" 10802 3 | tr '\n' '|')" "unchecked	02/10/26		Later one|"
xdotool key space
wait_item "$window" 10815 "0.00"
xdotool key Return
answer_box 'The statement of 02/28/26 is reconciled: 1 transaction marked "R".' Return
expect_eq "later one marked" "$(record 4 0 2)" "R"
expect_eq "history" "$(grep -c '^reconciled' "$side")" "2"

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
