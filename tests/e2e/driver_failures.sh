#!/usr/bin/env bash
# The driver itself: a call that fails ends with exit 3 and the Windows error
# on stderr instead of an empty answer, a probe that finds nothing is exit 10
# (drive's "no", 1), a failed call inside $(...) still fails the scenario,
# and a driver that Wine does not start is started again.
. "$(dirname "$0")/lib.sh"
e2e_setup

# raw ARGS: the driver without drive's bookkeeping; sets RAW_STATUS and
# RAW_ERROR (its stderr).
raw() {
  RAW_STATUS=0
  RAW_ERROR=$(timeout 60 "$WINE" "$TILLORY_DRIVE" "$@" 2>&1 >/dev/null | tr -d '\r') || RAW_STATUS=$?
}
# expect_failure WHAT STATUS STDERR-PART ARGS...
expect_failure() {
  local what=$1 status=$2 part=$3
  shift 3
  raw "$@"
  expect_eq "$what: exit code" "$RAW_STATUS" "$status"
  [[ "$RAW_ERROR" == *"$part"* ]] || fail "$what: stderr '$RAW_ERROR' does not contain '$part'"
}

start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
gone=$(drive item "$intro" 1034)  # a window of Tillory's, destroyed below

expect_failure "set-text to a missing control" 3 "control 9999" set-text "$intro" 9999 "x"
expect_failure "item-text of a missing control" 3 "control 9999" item-text "$intro" 9999
expect_failure "click of a missing button" 3 "control 9999" click "$intro" 9999
expect_failure "an empty handle" 2 "is not a window handle" text ""
expect_failure "probe for a missing control" 10 "has no control 9999" item "$intro" 9999
expect_failure "a wait that times out" 10 "no message box within 300 ms" wait-message-box 300
status=0
drive wait-message-box 300 2>/dev/null || status=$?
expect_eq "drive's answer for a wait that timed out" "$status" 1

drive click "$intro" 2 >/dev/null
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
# Every call on windows that no longer exist is a failure with the reason.
for command in "text $main" "state $main" "show $main 9" "command $main 1023" "chars $gone a" \
               "key $gone 9" "rect $main" "controls $main" "set-text $main 1133 x"; do
  # shellcheck disable=SC2086 # the command's words
  expect_failure "$command on a closed window" 3 "Invalid window handle" $command
done

# Inside $(...) drive cannot end the script: the failure is noted, and the
# scenario's end turns it into a failure.
[ ! -e "$WORK/driver-failures" ] || fail "failures noted before the test: $(cat "$WORK/driver-failures")"
answer=$(drive text "$main" 2>/dev/null) || true
expect_eq "answer of a failed call" "$answer" ""
report=$(no_driver_failures 2>&1) && fail "the failed call was not noted"
[[ "$report" == *"drive text $main (exit 3)"* ]] || fail "the report does not name the call: '$report'"
rm "$WORK/driver-failures"

# A driver that Wine cannot start (here a file that is no program) is
# started three times, each repeat said on stderr, and then fails.
printf 'no program' >"$WORK/not-a-program.exe"
status=0
TILLORY_DRIVE=$WORK/not-a-program.exe drive foreground >/dev/null 2>"$WORK/restarts.txt" || status=$?
expect_eq "status of a driver that never starts" "$status" 3
expect_eq "repeats said" "$(grep -c "Wine did not start the driver for 'foreground'" "$WORK/restarts.txt")" 2
grep -q "^drive foreground (exit 1)$" "$WORK/driver-failures" || fail "the driver that never started was not noted"
rm "$WORK/driver-failures"
echo "PASS"
