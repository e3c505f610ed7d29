#!/usr/bin/env bash
# Real keys through the message loop: Ctrl+F opens Find, whose dialog keys
# (typing, Escape) work through IsDialogMessage; Alt+D inserts today's date in
# the focused row.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "100.00" "01/15/26"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done

note "Ctrl+F"
xdotool key ctrl+f
find=$(drive wait-dialog 2310 10000) || fail "Ctrl+F opened no Find dialog"
xdotool type --delay 20 "abc"
for _ in $(seq 50); do [ "$(drive item-text "$find" 2310)" = abc ] && break; sleep 0.1; done
expect_eq "typed into Find" "$(drive item-text "$find" 2310)" "abc"
xdotool key Escape
drive wait-gone "$find" 10000 || fail "Escape did not close Find"

note "Alt+D"
today=$(date +%m/%d/%y)
xdotool key alt+d
found=
for _ in $(seq 50); do
  if drive controls "$main" | awk -F'\t' '$1 >= 1130 && $1 <= 1262 && ($1 - 1130) % 7 == 1 { print $5 }' |
     grep -qx "$today"; then found=1; break; fi
  sleep 0.1
done
[ -n "$found" ] || fail "Alt+D put no '$today' into a Date cell"

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
