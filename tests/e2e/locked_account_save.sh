#!/usr/bin/env bash
# The account file held by another program while Exit saves: the save fails
# with its message, the question names the account, and Retry once the file
# is free saves the change and closes.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"

cell() { drive item "$main" $((1130 + 7 * $1 + $2)); }
account=$APP/CKdata/CHECK1.CKB
[ "$(stat -c %s "$account")" = 256 ] || fail "the new account is not header and opening balance"

note "a deposit typed, not yet saved"
drive chars "$(cell 0 1)" "01/16/26" >/dev/null
for field in 1 2 3 4; do drive key "$(cell 0 $field)" 9 >/dev/null; done
drive chars "$(cell 0 5)" "100" >/dev/null

note "Exit while a helper holds the account file"
(exec timeout 60 "$WINE" "$TILLORY_HOLD" "$(winepath_of "$account")" 4000 >"$WORK/hold.out" 2>&1) &
hold_pid=$!
for _ in $(seq 200); do grep -q held "$WORK/hold.out" 2>/dev/null && break; sleep 0.05; done
grep -q held "$WORK/hold.out" || fail "the helper could not hold the file: $(cat "$WORK/hold.out")"
drive command "$main" 1023 >/dev/null
box=$(drive wait-message-box 15000) || fail "no message for the failed save"
expect_eq "caption" "$(echo "$box" | cut -f2)" "Error Saving File"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "the save message stayed"
question=$(drive wait-message-box 10000) || fail "no question after the failed save"
expect_eq "question caption" "$(echo "$question" | cut -f2)" "Changes Not Saved"
echo "$question" | grep -q 'account "Household" could not be saved' || fail "question text: $question"
[ "$(stat -c %s "$account")" = 256 ] || fail "the held file changed"

note "the file is free again: Retry saves and closes"
wait "$hold_pid" || fail "the helper failed"
drive click "$(echo "$question" | cut -f1)" 4 >/dev/null   # IDRETRY
drive wait-gone "$main" 20000 >/dev/null || fail "the main window did not close after Retry"
wait_exit "$TILLORY_PID"
expect_eq "saved: header, opening balance and the deposit" "$(stat -c %s "$account")" 384
echo "PASS"
