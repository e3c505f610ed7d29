#!/usr/bin/env bash
# File > Print: the Print Range dialog refuses an unreadable date, then hands
# over to the system's printer dialog (under Wine without printers, its
# "install a printer" message); cancelling leaves the register usable.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "100.00" "01/15/26"

drive command "$main" 1007 >/dev/null
range=$(drive wait-dialog 2100 10000) || fail "no Print Range dialog"
expect_eq "caption" "$(drive text "$range")" "Print Range"
drive press "$range" 1001 >/dev/null
drive set-text "$range" 2100 "13/45/26"
drive set-text "$range" 2101 "01/31/26"
drive click "$range" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no message for an unreadable date"
echo "$box" | grep -q "Date" || fail "not the date message: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive wait-gone "$(echo "$box" | cut -f1)" 10000 || fail "date message stayed"
drive state "$range" >/dev/null || fail "the range dialog closed on a bad date"
drive set-text "$range" 2100 "01/01/26"
drive click "$range" 1 >/dev/null
drive wait-gone "$range" 10000 || fail "the range dialog stayed"

# The system's part: a printer dialog (cancel it) or, without printers, its message.
printer=$(drive wait-window "#32770" - 10000) || fail "no printer dialog or message"
handle=$(echo "$printer" | cut -f1)
if drive item "$handle" 65535 >/dev/null; then
  drive click "$handle" 1 >/dev/null
else
  drive click "$handle" 2 >/dev/null
fi
drive wait-gone "$handle" 10000 || fail "printer dialog stayed"
for _ in $(seq 50); do drive state "$main" | grep -q "enabled=1" && break; sleep 0.1; done
drive state "$main" | grep -q "enabled=1" || fail "main window left disabled"
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
