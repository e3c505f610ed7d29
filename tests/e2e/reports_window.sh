#!/bin/bash
# View > Reports over a year of transactions ending today: the three charts
# for the user guide (into $TILLORY_SHOTS, docs/guide/ through
# tools/guide-screenshots.sh, else the scenario's folder), each a picture of
# the window's size, and the figures under each chart end at the register's
# ending balance; a range typed backwards and one that is no date; the table
# as CSV, refused in CKdata.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup
shots=${TILLORY_SHOTS:-$WORK/shots}
mkdir -p "$shots"

# A year of a household's money, dated back from today (the program's clock).
mapfile -t rows < <(python3 - <<'PY'
import datetime
today = datetime.date.today()
start = (today.replace(day=1) - datetime.timedelta(days=335)).replace(day=1)
rows = [("R", start, "", "OPENING BALANCE", "0", "2450.00")]
day, n, check = start, 0, 1200
while day <= today:
    if day.day in (1, 15): rows.append(("-", day, "", "Pay check", "0", "1875.40"))
    if day.day == 2: check += 1; rows.append(("-", day, str(check), "Rent", "950.00", "0"))
    if day.weekday() == 5: rows.append(("-", day, "", "GROCERY STORE %04d" % (n * 37 % 9000), "%.2f" % (80 + n * 7 % 60), "0"))
    if day.day == 12: rows.append(("-", day, "", "Phone bill %s" % day.strftime("%m/%y"), "45.99", "0"))
    if day.day == 20: rows.append(("-", day, "", "Power and water", "%.2f" % (90 + n % 50), "0"))
    if day.day == 25 and day.month % 3 == 0: rows.append(("-", day, "", "Car insurance", "212.00", "0"))
    if day.weekday() == 2 and day.day < 8: rows.append(("-", day, "", "ATM withdrawal #%d" % n, "60.00", "0"))
    day += datetime.timedelta(days=1); n += 1
for mark, d, num, text, pay, dep in rows:
    print(",".join([mark, d.strftime("%Y%m%d"), num, text, pay, dep]))
cents = sum(round(float(r[5]) * 100) - round(float(r[4]) * 100) for r in rows)
print("ENDING %d.%02d" % (cents // 100, cents % 100))
PY
)
ending=${rows[-1]#ENDING }
unset 'rows[-1]'
ending=$(python3 -c "v='$ending'; w,f=v.split('.'); print('{:,}'.format(int(w))+'.'+f)")
mkdir -p "$APP/CKdata"
python3 "$E2E_DIR/make_account.py" "$APP/CKdata/CHECK1.CKB" "Family Checking" "${rows[@]}"

# figures_with PATTERN: the figures text once it matches (the choice is posted), else fails.
figures_with() {
  local text i
  for i in $(seq 50); do
    text=$(drive item-text "$reports" 11007) || fail "no figures"
    # shellcheck disable=SC2053
    [[ $text == $1 ]] && { echo "$text"; return; }
    sleep 0.1
  done
  fail "the figures never matched '$1': $text"
}

start_with_existing_account "Family Checking"
drive command "$main" 1100 >/dev/null
reports=$(drive wait-dialog 11001 10000) || fail "no Reports window"
today=$(date +%F)
figures_with "Balance over time, *Today, $today: $ending*" >/dev/null
shoot "$reports" report-balance.png

drive choose "$reports" 11001 1 >/dev/null
# Each week's store payment has its own number: they are one group.
figures_with "Where the money went, *GROCERY STORE: *" >/dev/null
shoot "$reports" report-spending.png

drive choose "$reports" 11001 2 >/dev/null
figures_with "Money in and out, *: in *, out *" >/dev/null
shoot "$reports" report-months.png

note "a range, typed backwards, then one that is no date"
drive choose "$reports" 11002 4 >/dev/null
figures_with "Money in and out, *" >/dev/null
drive set-text "$reports" 11003 "12/31/26"
drive set-text "$reports" 11004 "11/01/26"
drive click "$reports" 11005 >/dev/null
range=$(figures_with "Money in and out, 2026-11-01 to 2026-12-31?r?nNov 2026: in *?r?nDec 2026: in *")
[[ $range == *"Oct 2026"* || $range == *"Jan 2027"* ]] && fail "months outside the range: $range"
drive set-text "$reports" 11003 "13/45/26"
drive click "$reports" 11005 >/dev/null
box=$(drive wait-message-box 10000) || fail "no message for a From date that is no date"
IFS=$'\t' read -r handle caption text <<<"$box"
expect_eq "date message caption" "$caption" "Reports"
[[ $text == *13/45/26* || $text == *date* ]] || fail "the message does not explain the date: $text"
drive click "$handle" 1 >/dev/null
drive wait-gone "$handle" 5000 || fail "the date message did not close"
figures_with "Money in and out, 2026-11-01 to 2026-12-31*" >/dev/null

note "the table as CSV, never into CKdata"
drive click "$reports" 11010 >/dev/null
save=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no save dialog"
expect_eq "caption" "$(drive text "$save")" "Export Report"
name_id=1148
drive item "$save" 1148 >/dev/null || name_id=1152
expect_eq "suggested name" "$(drive item-text "$save" $name_id)" "Family Checking Money in and out.csv"
drive set-text "$save" $name_id "$(winepath_of "$APP/CKdata/months.csv")" >/dev/null
drive click "$save" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no refusal of CKdata"
echo "$box" | grep -q "Exported data cannot be written there" || fail "message: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
[ -e "$APP/CKdata/months.csv" ] && fail "a report was written into CKdata"
drive set-text "$save" $name_id "$(winepath_of "$APP/months.csv")" >/dev/null
drive click "$save" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no confirmation"
echo "$box" | grep -q "The report has been exported to" || fail "message: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
printf '\xef\xbb\xbfMonth,In,Out,Net\r\n' >"$WORK/heading.csv"
cmp -n "$(stat -c %s "$WORK/heading.csv")" "$WORK/heading.csv" "$APP/months.csv" ||
  { cat -A "$APP/months.csv"; fail "no heading in the CSV"; }
expect_eq "CSV months" "$(tail -n +2 "$APP/months.csv" | cut -d, -f1 | tr -d '\r' | tr '\n' ' ')" "2026-11 2026-12 "

drive click "$reports" 2 >/dev/null
drive wait-gone "$reports" 5000 || fail "Reports did not close"
exit_tillory "$main"
wait_ended
note "passed"
