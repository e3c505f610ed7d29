#!/usr/bin/env bash
# Options.dta held by another program (a scanner, a sync tool) while Tillory
# starts: held for a moment, it is waited for; held longer, Tillory says so and
# does not start, and the file keeps the password, date format and recent account.
# A second copy started meanwhile finds no window to bring forward and says so.
. "$(dirname "$0")/lib.sh"
e2e_setup

# hold FILE MILLISECONDS: a helper process holds the file without sharing;
# returns once it holds it (HOLD_PID is its process).
hold() {
  (exec timeout 60 "$WINE" "$TILLORY_HOLD" "$(winepath_of "$1")" "$2" >"$WORK/hold.out" 2>&1) &
  HOLD_PID=$!
  for _ in $(seq 200); do grep -q held "$WORK/hold.out" 2>/dev/null && return 0; sleep 0.05; done
  fail "the helper could not hold $1: $(cat "$WORK/hold.out")"
}

start_tillory
main=$(main_window) || fail "no main window"
create_account "Household" "100.00" "01/15/26"
exit_tillory "$main"
wait_exit "$TILLORY_PID"
options=$APP/CKoptions/Options.dta
[ -s "$options" ] || fail "no Options.dta after the first run"
cp "$options" "$WORK/options.before"

note "held for longer than Tillory waits"
hold "$options" 15000
start_tillory
box=$(drive wait-message-box 20000) || fail "no message about the held options file"
echo "$box" | grep -q "cannot read its options file" || fail "unexpected message: $box"
echo "$box" | grep -q "Options File Error" || fail "unexpected caption: $box"
[ -z "$(drive windows CheckClass - 2>/dev/null)" ] || fail "the main window was created"
first=$TILLORY_PID

note "a second copy meanwhile: no window to bring forward, so it says so"
start_tillory
said=$(drive wait-window "#32770" "Tillory" 20000) || fail "the second copy said nothing"
text=$(drive item-text "$said" 65535)
echo "$text" | grep -q "^Tillory is already running, but its window cannot be brought to the front" ||
  fail "the second copy's message: $text"
drive click "$said" 1 >/dev/null
wait_exit "$TILLORY_PID"
expect_eq "second copy's exit code" "$EXIT_CODE" 0

drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
wait_exit "$first"
kill "$HOLD_PID" 2>/dev/null || true
wait "$HOLD_PID" 2>/dev/null || true
cmp "$WORK/options.before" "$options" || fail "Options.dta was changed"

note "held only for a moment: Tillory waits and opens the recent account"
hold "$options" 600
start_tillory
main=$(main_window) || fail "no main window after a short hold"
intro=$(intro_dialog) || fail "no start-up dialog"
drive click "$intro" 1034 >/dev/null   # the most recent account, as the options file names it
drive wait-text "$main" "Tillory - [Household]" 20000 >/dev/null || fail "the recent account did not open: $(drive text "$main")"
exit_tillory "$main"
wait_exit "$TILLORY_PID"
wait "$HOLD_PID" 2>/dev/null || true
echo "PASS"
