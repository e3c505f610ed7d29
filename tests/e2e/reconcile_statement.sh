#!/usr/bin/env bash
# Edit > Reconcile... after File > Import... of an OFX statement, by real
# keys: the statement dialog proposes the statement's ledger balance and
# date, the window lists the unreconciled transactions up to that date with
# the imported ones ticked and a difference of 0.00; Space ticks and unticks;
# Finish marks exactly those records "R" in the account file.  Edit > Undo
# Last Reconcile then gives the mark fields their earlier bytes back.
. "$(dirname "$0")/lib.sh"
e2e_setup
mkdir -p "$APP/CKdata"
python3 "$(dirname "$0")/make_account.py" "$APP/CKdata/CHECK1.CKB" "Household" \
  "R,20260115,,OPENING BALANCE,,1250.00" "-,20260128,,Cash withdrawal,60.00," "-,20260203,,After the statement,5.00,"
start_with_existing_account "Household"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done

statement="$APP/statement.ofx"
{
  printf 'OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nCHARSET:1252\r\n\r\n<OFX>\r\n<BANKMSGSRSV1><STMTTRNRS><STMTRS>\r\n'
  printf '<CURDEF>USD\r\n<BANKACCTFROM>\r\n<BANKID>121000248\r\n<ACCTID>5550001\r\n<ACCTTYPE>CHECKING\r\n</BANKACCTFROM>\r\n'
  printf '<BANKTRANLIST>\r\n<DTSTART>20260116\r\n<DTEND>20260131\r\n'
  printf '<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>20260125\r\n<TRNAMT>-19.99\r\n<FITID>A1\r\n<NAME>Power Co\r\n</STMTTRN>\r\n'
  printf '<STMTTRN>\r\n<TRNTYPE>CHECK\r\n<DTPOSTED>20260120\r\n<TRNAMT>-42.50\r\n<FITID>A2\r\n<CHECKNUM>1001\r\n<NAME>Corner Shop\r\n</STMTTRN>\r\n'
  printf '<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20260122\r\n<TRNAMT>1200.00\r\n<FITID>A3\r\n<NAME>Payroll\r\n</STMTTRN>\r\n'
  printf '</BANKTRANLIST>\r\n<LEDGERBAL>\r\n<BALAMT>2387.51\r\n<DTASOF>20260131\r\n</LEDGERBAL>\r\n'
  printf '</STMTRS></STMTTRNRS></BANKMSGSRSV1>\r\n</OFX>\r\n'
} >"$statement"

note "File > Import... the statement"
drive command "$main" 1061 >/dev/null
open=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no open dialog"
name_id=1148
drive item "$open" 1148 >/dev/null || name_id=1152
drive set-text "$open" $name_id "$(winepath_of "$statement")" >/dev/null
drive click "$open" 1 >/dev/null
preview=$(drive wait-dialog 3101 10000) || fail "no preview"
drive click "$preview" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no confirmation of the import"
echo "$box" | grep -q "3 transactions have been imported." || fail "import message: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "message stays"
file="$APP/CKdata/CHECK1.CKB"
cp "$file" "$WORK/imported.CKB"
# The records in the file's order: 0 opening, 1 Corner Shop, 2 Payroll, 3 Power Co, 4 Cash, 5 later.
marks() { for i in 0 1 2 3 4 5; do hex_bytes "$file" $((128 + i * 128)) 2 | tr -d ' '; echo -n ' '; done; }
expect_eq "marks after the import" "$(marks)" "5200 0000 0000 0000 0000 0000 "

note "Edit > Reconcile... by keys"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done
xdotool key alt+e
sleep 0.3
xdotool key e
ask=$(drive wait-dialog 10830 10000) || fail "Alt+E, E opened no statement dialog"
expect_eq "caption" "$(drive text "$ask")" "Reconcile"
expect_eq "proposed date" "$(drive item-text "$ask" 10830)" "01/31/26"
expect_eq "proposed balance" "$(drive item-text "$ask" 10831)" "2387.51"
expect_eq "where it came from" "$(drive item-text "$ask" 10833)" \
  "Proposed from the last imported statement: its ledger balance and date."
expect_eq "starting balance" "$(drive item-text "$ask" 10832)" "Starting balance (the reconciled total): 1,250.00"
xdotool key Return
window=$(drive wait-dialog 10802 10000) || fail "Enter opened no reconcile window"
printf 'unchecked\t01/20/26\t1001\tCorner Shop\t42.50\t\nunchecked\t01/22/26\t\tPayroll\t\t1,200.00\nunchecked\t01/25/26\t\tPower Co\t19.99\t\nunchecked\t01/28/26\t\tCash withdrawal\t60.00\t\n' |
  sed '1,3s/^unchecked/checked/' >"$WORK/rows.expected"
drive listview-rows "$window" 10802 5 >"$WORK/rows.txt" || fail "list not readable"
diff "$WORK/rows.expected" "$WORK/rows.txt" || fail "the imported transactions are not the ticked ones"
figures() { for id in 10810 10811 10812 10813 10814 10815; do echo -n "$(drive item-text "$window" $id)|"; done; }
expect_eq "figures" "$(figures)" "1,250.00|2 for 62.49|1 for 1,200.00|2,387.51|2,387.51|0.00|"

note "Space ticks and unticks Cash withdrawal"
xdotool key End space
for _ in $(seq 50); do [ "$(drive item-text "$window" 10815)" = "60.00" ] && break; sleep 0.1; done
expect_eq "difference with Cash ticked" "$(drive item-text "$window" 10815)" "60.00"
expect_eq "payments with Cash ticked" "$(drive item-text "$window" 10811)" "3 for 122.49"
xdotool key space
for _ in $(seq 50); do [ "$(drive item-text "$window" 10815)" = "0.00" ] && break; sleep 0.1; done
expect_eq "difference again" "$(drive item-text "$window" 10815)" "0.00"

note "Finish"
xdotool key Return
box=$(drive wait-message-box 10000) || fail "no message after Finish"
echo "$box" | grep -q 'The statement of 01/31/26 is reconciled: 3 transactions marked "R".' || fail "Finish said: $box"
xdotool key Return
drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "message stays"
drive wait-gone "$window" 10000 >/dev/null || fail "the window stays"
expect_eq "marks after Finish" "$(marks)" "5200 5200 5200 5200 0000 0000 "
cmp <(head -c 128 "$file") <(head -c 128 "$WORK/imported.CKB") || fail "the header changed"
# The register shows the outstanding ones from the new opening balance.
expect_eq "opening balance" "$(drive item-text "$main" 1263)" "2,387.51"
grep -q "^reconciled	20260131	238751	3	" "$APP/CKdata/CHECK1-reconcile.txt" ||
  fail "no history row: $(cat "$APP/CKdata/CHECK1-reconcile.txt")"

note "Edit > Undo Last Reconcile"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done
xdotool key alt+e
sleep 0.3
xdotool key l
box=$(drive wait-message-box 10000) || fail "Undo Last Reconcile asked nothing"
echo "$box" | grep -q 'from the 3 transactions marked by the reconciliation of the statement of 01/31/26' ||
  fail "question: $box"
xdotool key Return
drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "question stays"
box=$(drive wait-message-box 10000) || fail "no message after the undo"
echo "$box" | grep -q "3 transactions are no longer reconciled." || fail "undo said: $box"
xdotool key Return
drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "message stays"
cmp "$WORK/imported.CKB" "$file" || fail "Undo Last Reconcile did not give the file its earlier bytes"
expect_eq "opening balance after the undo" "$(drive item-text "$main" 1263)" "1,250.00"
grep -q "^reconciled" "$APP/CKdata/CHECK1-reconcile.txt" && fail "the undone reconciliation is still kept"

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
