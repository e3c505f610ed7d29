#!/usr/bin/env bash
# A second copy started while the first runs: it restores the first copy's
# minimised (and, behind its modal start-up dialog, disabled) window, brings
# it to the front, exits with code 0 and creates nothing.
. "$(dirname "$0")/lib.sh"
e2e_setup

start_tillory
first=$TILLORY_PID
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
drive show "$main" 6 >/dev/null   # SW_MINIMIZE
for _ in $(seq 50); do drive state "$main" | grep -q "iconic=1" && break; sleep 0.1; done
drive state "$main" | grep -q "iconic=1" || fail "could not minimise: $(drive state "$main")"

note "second copy, same executable"
(cd "$APP" && find . | sort) >"$WORK/before.txt"
stat -c '%s %Y' "$APP/CKoptions/Options.dta" >"$WORK/options-before.txt"
start_tillory
wait_exit "$TILLORY_PID"
expect_eq "second copy's exit code" "$EXIT_CODE" 0
state=$(drive state "$main")
echo "$state" | grep -q "iconic=0" || fail "first copy still minimised: $state"
echo "$state" | grep -q "enabled=1" || fail "first copy not enabled: $state"
echo "$state" | grep -q "foreground=1" || fail "first copy not in front: $state"
(cd "$APP" && find . | sort) >"$WORK/after.txt"
diff "$WORK/before.txt" "$WORK/after.txt" || fail "the second copy created files"
stat -c '%s %Y' "$APP/CKoptions/Options.dta" | diff "$WORK/options-before.txt" - ||
  fail "the second copy wrote Options.dta"
kill -0 "$first" || fail "the first copy ended"

note "second copy from another, empty folder"
mkdir "$WORK/other"
cp "$APP/Tillory.exe" "$WORK/other/Tillory.exe"
start_tillory "$WORK/other"
wait_exit "$TILLORY_PID"
expect_eq "exit code from the other folder" "$EXIT_CODE" 0
expect_eq "files in the other folder" "$(ls "$WORK/other")" "Tillory.exe"
drive windows CheckClass - | wc -l | grep -qx 1 || fail "more than one main window"

note "the first copy still quits normally"
drive click "$intro" 2 >/dev/null
wait_exit "$first"
expect_eq "first copy's exit code" "$EXIT_CODE" 0
echo "PASS"
