#!/usr/bin/env bash
# Real keys through the message loop: Ctrl+F opens Find, whose dialog keys
# (typing, Escape) work through IsDialogMessage; Alt+D inserts today's date in
# the focused row and leaves the keyboard in the grid.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "100.00" "01/15/26"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done

note "Ctrl+F"
xdotool key ctrl+f
find=$(drive wait-dialog 2310 10000) || fail "Ctrl+F opened no Find dialog"
xdotool type --delay 20 "abc"
for _ in $(seq 50); do [ "$(drive item-text "$find" 2310)" = abc ] && break; sleep 0.1; done
expect_eq "typed into Find" "$(drive item-text "$find" 2310)" "abc"
xdotool key Escape
drive wait-gone "$find" 10000 || fail "Escape did not close Find"

note "Alt+D, Tab, Tab, Coffee"
# X11 key events, as a keyboard sends them: the release of Alt must not leave
# the menu bar active, or "Coffee" would open menus and run their commands.
wait_cell() {
  local id=$((1130 + 7 * $1 + $2)) want=$3
  for _ in $(seq 100); do [ "$(drive item-text "$main" $id)" == "$want" ] && return 0; sleep 0.1; done
  fail "cell $1,$2: got '$(drive item-text "$main" $id)', expected '$want'"
}
today=$(date +%m/%d/%y)
xdotool key alt+d
wait_cell 0 1 "$today"
xdotool key Tab Tab
xdotool type --delay 30 "Coffee"
wait_cell 0 3 "Coffee"
expect_eq "date kept" "$(drive item-text "$main" 1131)" "$today"
expect_eq "Num untouched" "$(drive item-text "$main" 1132)" ""
if box=$(drive wait-message-box 300 2>/dev/null); then fail "unexpected message: $box"; fi
[ -z "$(drive item-text "$main" 1138)" ] || fail "a second row appeared: $(drive item-text "$main" 1138)"

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
