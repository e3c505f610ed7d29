#!/bin/bash
# Scheduled transactions with real keys, on a clock set to 15 March 2027
# (the test build's TILLORY_TODAY): a monthly bill dated 15 January is
# scheduled from its row (Edit > Schedule This Transaction, Alt+E H, Enter);
# the next open offers both missed months in Due Transactions, each with its
# date; Enter puts them into the register and the account file once each,
# the schedule file moves on to April, and the forecast line counts them; a
# third open the same day offers nothing.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
TILLORY_EXE=${TILLORY_CLOCK_EXE:-$TILLORY_ROOT/build/win/e2e/tillory_clock.exe}
e2e_setup
export TILLORY_TODAY=20270315

data=$APP/CKdata
mkdir -p "$data"
python3 "$E2E_DIR/make_account.py" "$data/CHECK1.CKB" "Household" \
  "R,20270101,,OPENING BALANCE,0,1000.00" "-,20270115,,Power company,61.20,0"

row() {
  local out="" f
  for f in 1 2 3 4 5 6; do out+="$(drive item-text "$main" "$(cell "$1" $f)")|"; done
  echo "$out"
}
foreground() {
  for _ in $(seq 50); do drive state "$1" | grep -q "foreground=1" && return 0; sleep 0.1; done
  fail "window $1 never came to the foreground"
}

note "schedule the bill from its row"
start_with_existing_account "Household"
expect_eq "the bill's row" "$(row 0)" "01/15/27||Power company|61.20||938.80|"
foreground "$main"
xdotool key alt+e
sleep 0.3
xdotool key h
editor=$(drive wait-dialog 10900 10000) || fail "Alt+E H opened no schedule editor"
expect_eq "editor caption" "$(drive text "$editor")" "Schedule This Transaction"
expect_eq "description" "$(drive item-text "$editor" 10900)" "Power company"
expect_eq "amount" "$(drive item-text "$editor" 10903)" "61.20"
expect_eq "first date" "$(drive item-text "$editor" 10904)" "01/15/27"
expect_eq "frequency" "$(drive item-text "$editor" 10905)" "Monthly, on the first date's day"
foreground "$editor"
xdotool key Return
drive wait-gone "$editor" 10000 || fail "Enter did not close the editor"
if drive wait-dialog 10940 1500 >/dev/null 2>&1; then fail "due ones offered before the next open"; fi
schedule=$data/CHECK1-schedule.txt
[ -f "$schedule" ] || fail "no schedule file"
# The row itself is January's: February is next, one done.
grep -qP '^schedule\tPower company\tnone\t61.20\t0.00\t20270115\tmonthly\t.*\tremind\t20270215\t1\t\r$' "$schedule" ||
  fail "schedule row: $(cat -A "$schedule")"
expect_eq "forecast line" "$(drive item-text "$main" 10990)" "Forecast 04/14/27: 816.40"
exit_tillory "$main"
wait_ended

note "open: both missed months offered, each with its date"
start_tillory
main=$(main_window) || fail "no main window"
open_existing_account
due=$(drive wait-dialog 10940 15000) || fail "no Due Transactions dialog at open"
expect_eq "due caption" "$(drive text "$due")" "Due Transactions"
expect_eq "due rows" "$(drive listview-rows "$due" 10940 4)" \
  "$(printf 'checked\t02/15/27\tPower company\t-61.20\tdue\nchecked\t03/15/27\tPower company\t-61.20\tdue')"
foreground "$due"
xdotool key Return
drive wait-gone "$due" 10000 || fail "Enter did not close Due Transactions"
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"
expect_eq "row 0" "$(row 0)" "01/15/27||Power company|61.20||938.80|"
expect_eq "row 1" "$(row 1)" "02/15/27||Power company|61.20||877.60|"
expect_eq "row 2" "$(row 2)" "03/15/27||Power company|61.20||816.40|"
expect_eq "Ending Balance total" "$(drive item-text "$main" 1264)" "816.40"
# Header, the opening balance, the bill and its two months: each once.
expect_eq "CHECK1.CKB size" "$(stat -c %s "$data/CHECK1.CKB")" "$((128 * 5))"
grep -qP '\tremind\t20270415\t3\t\r$' "$schedule" || fail "schedule not moved on: $(cat -A "$schedule")"
expect_eq "forecast line" "$(drive item-text "$main" 10990)" "Forecast 04/14/27: 816.40"
cp "$data/CHECK1.CKB" "$WORK/after-enter.CKB"
exit_tillory "$main"
wait_ended

note "open again the same day: nothing offered twice"
start_tillory
main=$(main_window) || fail "no main window"
open_existing_account
drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title is '$(drive text "$main")'"
if drive wait-dialog 10940 3000 >/dev/null 2>&1; then fail "Due Transactions offered again the same day"; fi
expect_eq "row 3" "$(row 3)" "||||||"
exit_tillory "$main"
wait_ended
cmp -s "$data/CHECK1.CKB" "$WORK/after-enter.CKB" || fail "the account changed on the third open"
no_driver_failures || exit 1
echo PASS
