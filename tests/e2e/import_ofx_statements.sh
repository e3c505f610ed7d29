#!/usr/bin/env bash
# File > Import... with one OFX file that holds a bank statement and a
# card statement: Tillory asks which to take, naming each by its type and
# account id.  The card's is picked: its charge arrives as a payment and its
# payment as a deposit; the account's imports file keeps the statement and
# the bank ids.  The same file again opens on the card and finds both
# transactions already there.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
start_with_new_account "Household" "1250.00" "01/15/26"

trn() { printf '<STMTTRN><TRNTYPE>%s<DTPOSTED>%s<TRNAMT>%s<FITID>%s<NAME>%s</STMTTRN>' "$@"; }
{
  printf 'OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>USD'
  printf '<BANKACCTFROM><BANKID>021000021<ACCTID>111<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST>'
  trn DEBIT 20260120 -300.00 b1 "CARD PAYMENT"
  printf '</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1><CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS>'
  printf '<CURDEF>USD<CCACCTFROM><ACCTID>4321</CCACCTFROM><BANKTRANLIST>'
  trn DEBIT 20260118 -12.00 c1 CAFE
  trn CREDIT 20260121 300.00 c2 "PAYMENT THANK YOU"
  printf '</BANKTRANLIST><LEDGERBAL><BALAMT>-12.00<DTASOF>20260131</LEDGERBAL></CCSTMTRS></CCSTMTTRNRS>'
  printf '</CREDITCARDMSGSRSV1></OFX>\r\n'
} >"$APP/both.ofx"

open_statement() {
  drive command "$main" 1061 >/dev/null
  local name_id=1148 open
  open=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no open dialog"
  drive item "$open" 1148 >/dev/null || name_id=1152
  drive set-text "$open" $name_id "$(winepath_of "$APP/both.ofx")" >/dev/null
  drive click "$open" 1 >/dev/null
}

note "pick the card"
open_statement
pick=$(drive wait-dialog 11110 10000) || fail "no statement pick"
expect_eq "pick caption" "$(drive text "$pick")" "Import - Statement"
printf 'CHECKING 111: 1 transaction, USD\nCREDITCARD 4321: 2 transactions, USD\n' >"$WORK/pick.expected"
drive list-items "$pick" 11110 >"$WORK/pick.txt" || fail "pick list not readable"
diff "$WORK/pick.expected" "$WORK/pick.txt" || fail "pick lines differ"
drive select "$pick" 11110 1 >/dev/null
drive click "$pick" 1 >/dev/null
preview=$(drive wait-dialog 3101 10000) || fail "no preview after the pick"
expect_eq "summary" "$(drive item-text "$preview" 3100)" \
  "2 transactions in both.ofx: 2 new, 0 already in the register. The checked ones are imported."
printf 'checked\t01/18/26\t\tCAFE\t-12.00\tnew\t\nchecked\t01/21/26\t\tPAYMENT THANK YOU\t300.00\tnew\t\n' \
  >"$WORK/rows.expected"
drive listview-rows "$preview" 3101 6 >"$WORK/rows.txt" || fail "list not readable"
diff "$WORK/rows.expected" "$WORK/rows.txt" || fail "preview rows differ"
drive click "$preview" 1 >/dev/null
answer_box "Import" "2 transactions have been imported."

file="$APP/CKdata/CHECK1.CKB"
expect_eq "file size" "$(stat -c %s "$file")" $((128 * 4))
amounts() {
  python3 - "$file" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
for at in range(128, len(data), 128):
    record = data[at:at + 128]
    print(record[2:10].decode(), record[22:112].split(b"\0")[0].decode(),
          "%.2f" % struct.unpack_from("<d", record, 112)[0], "%.2f" % struct.unpack_from("<d", record, 120)[0])
PY
}
printf '20260115 OPENING BALANCE 0.00 1250.00\n20260118 CAFE 12.00 0.00\n20260121 PAYMENT THANK YOU 0.00 300.00\n' \
  >"$WORK/records.expected"
amounts >"$WORK/records.txt"
diff "$WORK/records.expected" "$WORK/records.txt" || fail "records differ"
imports="$APP/CKdata/CHECK1-imports.txt"
[ -f "$imports" ] || fail "no imports file beside the account"
head -n 1 "$imports" | grep -q $'^Tillory imports 1\r$' || fail "imports header: $(head -n 1 "$imports")"
grep -q $'^statement\t4321\tCREDITCARD\t\tUSD\t-1200\t20260131\r$' "$imports" || fail "no statement row: $(cat "$imports")"
grep -q $'^imported\tc1\t20260118\t-1200\r$' "$imports" || fail "no bank id of the charge: $(cat "$imports")"
grep -q $'^imported\tc2\t20260121\t30000\r$' "$imports" || fail "no bank id of the payment: $(cat "$imports")"

note "the same file again"
open_statement
pick=$(drive wait-dialog 11110 10000) || fail "no statement pick the second time"
drive click "$pick" 1 >/dev/null
preview=$(drive wait-dialog 3101 10000) || fail "no preview the second time"
expect_eq "summary again" "$(drive item-text "$preview" 3100)" \
  "2 transactions in both.ofx: 0 new, 2 already in the register. The checked ones are imported."
drive listview-rows "$preview" 3101 6 | cut -f1,4,6 >"$WORK/rows.txt" || fail "list not readable"
printf 'unchecked\tCAFE\talready imported\nunchecked\tPAYMENT THANK YOU\talready imported\n' >"$WORK/rows.expected"
diff "$WORK/rows.expected" "$WORK/rows.txt" || fail "second preview rows differ"
drive click "$preview" 2 >/dev/null
drive wait-gone "$preview" 10000 >/dev/null || fail "preview stays after Cancel"
expect_eq "file size after Cancel" "$(stat -c %s "$file")" $((128 * 4))

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
