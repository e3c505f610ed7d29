#!/usr/bin/env bash
# The window remembers its place: moved with the mouse and closed, the next
# start opens at the new place; closed maximised, it opens maximised with the
# grid centred (every control shifted by the same offset).
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"

note "drag the caption 150 right and 90 down"
read -r left top right bottom <<<"$(drive rect "$main")"
expect_eq "start rect" "$left $top $right $bottom" "0 0 800 600"
caption=$(drive metric 4)  # SM_CYCAPTION
frame=$(drive metric 33)   # SM_CYFRAME
grab_x=300 grab_y=$((frame + caption / 2))
xdotool mousemove $grab_x $grab_y mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove $((grab_x + 30 * step)) $((grab_y + 18 * step))
  sleep 0.05
done
xdotool mouseup 1
for _ in $(seq 50); do [ "$(drive rect "$main")" = "150 90 950 690" ] && break; sleep 0.1; done
expect_eq "rect after the drag" "$(drive rect "$main")" "150 90 950 690"
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
expect_eq "stored place" "$(int32_at "$APP/CKoptions/Options.dta" 16) $(int32_at "$APP/CKoptions/Options.dta" 20)" "150 90"

note "the next start opens at the new place"
start_tillory
main=$(main_window) || fail "no main window on the second start"
expect_eq "rect on the second start" "$(drive rect "$main")" "150 90 950 690"
# The most recently used account opens from the start-up choice (button 1034).
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1034 >/dev/null
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title: $(drive text "$main")"

note "maximise and exit"
drive show "$main" 3 >/dev/null  # SW_MAXIMIZE
for _ in $(seq 50); do drive state "$main" | grep -q "zoomed=1" && break; sleep 0.1; done
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "stored show state" "$(int32_at "$APP/CKoptions/Options.dta" 12)" 3

note "the next start opens maximised with the grid centred"
start_tillory
main=$(main_window) || fail "no main window on the third start"
for _ in $(seq 50); do drive state "$main" | grep -q "zoomed=1" && break; sleep 0.1; done
drive state "$main" | grep -q "zoomed=1" || fail "not maximised: $(drive state "$main")"
screen=$(drive metric 0)   # SM_CXSCREEN
client_width=$((800 - 2 * $(drive metric 32)))  # SM_CXFRAME
offset=$(((screen - client_width) / 2))
note "offset $offset"
drive controls "$main" >"$WORK/controls.txt"
# id  x  for the R and Balance cells of rows 0 and 18, the totals and the scroll bar.
check_x() {
  local id=$1 x=$2 actual
  actual=$(awk -F'\t' -v id="$id" '$1 == id { split($4, r, " "); print r[1] }' "$WORK/controls.txt")
  expect_eq "x of control $id" "$actual" $((offset + x))
}
check_x 1130 3; check_x 1136 672; check_x 1256 3; check_x 1262 672
check_x 1263 125; check_x 1264 550; check_x 65535 764
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 2 >/dev/null
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
