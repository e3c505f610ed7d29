#!/usr/bin/env bash
# File > Import... with an OFX 1.x statement through the real dialogs: the
# preview shows every transaction as new and checked, a long description as
# cut; Import saves them into CHECK1.CKB where they sort, not reconciled.
# The same file again shows all of them as already in the register and adds
# nothing.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"

long_name=$(printf 'Payroll deposit %.0s' 1 2 3 4 5 6)  # 96 characters
printf 'OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nCHARSET:1252\r\n\r\n<OFX>\r\n<BANKMSGSRSV1><STMTTRNRS><STMTRS>\r\n<BANKTRANLIST>\r\n' >"$APP/statement.ofx"
printf '<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>20260125\r\n<TRNAMT>-19.99\r\n<FITID>9\r\n<NAME>Power Co\r\n</STMTTRN>\r\n' >>"$APP/statement.ofx"
printf '<STMTTRN>\r\n<TRNTYPE>CHECK\r\n<DTPOSTED>20260120\r\n<TRNAMT>-42.50\r\n<FITID>9\r\n<CHECKNUM>1001\r\n<NAME>Corner Shop &amp; Deli\r\n</STMTTRN>\r\n' >>"$APP/statement.ofx"
printf '<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20260122\r\n<TRNAMT>1200.00\r\n<FITID>10\r\n<NAME>%s\r\n</STMTTRN>\r\n' "$long_name" >>"$APP/statement.ofx"
printf '</BANKTRANLIST>\r\n</STMTRS></STMTTRNRS></BANKMSGSRSV1>\r\n</OFX>\r\n' >>"$APP/statement.ofx"

# Opens the preview of statement.ofx; prints its handle.
open_preview() {
  drive command "$main" 1061 >/dev/null
  local open name_id=1148
  open=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no open dialog"
  drive item "$open" 1148 >/dev/null || name_id=1152
  expect_eq "open caption" "$(drive text "$open")" "Import"
  drive set-text "$open" $name_id "$(winepath_of "$APP/statement.ofx")" >/dev/null
  drive click "$open" 1 >/dev/null
  drive wait-dialog 3101 10000 || fail "no preview"
}

note "first import"
preview=$(open_preview)
expect_eq "preview caption" "$(drive text "$preview")" "Import - Preview"
expect_eq "summary" "$(drive item-text "$preview" 3100)" \
  "3 transactions in statement.ofx: 3 new, 0 already in the register. The checked ones are imported.\\n1 description is longer than 88 characters and will be cut."
cut_name=${long_name:0:88}
printf 'checked\t01/25/26\t\tPower Co\t-19.99\tnew\t\nchecked\t01/20/26\t1001\tCorner Shop & Deli\t-42.50\tnew\t\nchecked\t01/22/26\t\t%s\t1,200.00\tnew\tdescription cut to 88 characters\n' "$cut_name" >"$WORK/rows.expected"
drive listview-rows "$preview" 3101 6 >"$WORK/rows.txt" || fail "list not readable"
diff "$WORK/rows.expected" "$WORK/rows.txt" || fail "preview rows differ"
drive click "$preview" 1 >/dev/null
box=$(drive wait-message-box 10000) || fail "no confirmation"
echo "$box" | grep -q "3 transactions have been imported." || fail "message: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "message stays"

file="$APP/CKdata/CHECK1.CKB"
expect_eq "file size" "$(stat -c %s "$file")" $((128 * 5))
record() { dd if="$file" bs=1 skip=$((128 + $1 * 128 + $2)) count="$3" 2>/dev/null | tr -d '\0'; }
expect_eq "order" "$(for i in 0 1 2 3; do record $i 2 8; echo -n ' '; done)" "20260115 20260120 20260122 20260125 "
expect_eq "check number" "$(record 1 15 4)" "1001"
expect_eq "description" "$(record 1 22 88)" "Corner Shop & Deli"
expect_eq "cut description" "$(record 2 22 90)" "$cut_name"
expect_eq "not reconciled" "$(hex_bytes "$file" $((128 + 128)) 2) $(hex_bytes "$file" $((128 + 384)) 2)" "00 00 00 00"
cp "$file" "$WORK/after-first.CKB"

note "the same file again"
preview=$(open_preview)
expect_eq "summary again" "$(drive item-text "$preview" 3100)" \
  "3 transactions in statement.ofx: 0 new, 3 already in the register. The checked ones are imported.\\n1 description is longer than 88 characters and will be cut."
drive listview-rows "$preview" 3101 6 | cut -f1,6 >"$WORK/rows.txt" || fail "list not readable"
printf 'unchecked\talready imported\n%.0s' 1 2 3 >"$WORK/rows.expected"
diff "$WORK/rows.expected" "$WORK/rows.txt" || fail "second preview rows differ"
drive click "$preview" 1 >/dev/null
drive wait-gone "$preview" 10000 >/dev/null || fail "preview stays"
drive wait-message-box 1500 >/dev/null && fail "a message after importing nothing"
cmp "$WORK/after-first.CKB" "$file" || fail "the second import changed CHECK1.CKB"

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
