#!/usr/bin/env bash
# F1 and About > Tillory Help where no web browser opens the help page (a
# fresh Wine prefix has none for a local page): a message names the page's
# full path; with the page gone from the folder it says that it is missing.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "100.00" "01/15/26"
cp "$(dirname "$TILLORY_EXE")/TilloryHelp.html" "$APP/TilloryHelp.html" || fail "no help page beside $TILLORY_EXE"
page=$(winepath_of "$APP/TilloryHelp.html")
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done

# help_message HOW: the message box that HOW (a key or a command) brings; closes it.
help_message() {
  local box
  box=$(drive wait-message-box 10000) || fail "$1 said nothing"
  drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
  drive wait-gone "$(echo "$box" | cut -f1)" 10000 >/dev/null || fail "the message after $1 stays"
  echo "$box"
}

note "F1"
xdotool key F1
box=$(help_message F1)
echo "$box" | grep -qiF "$page" || fail "F1: the message does not name $page: $box"

note "About > Tillory Help"
drive command "$main" 1016 >/dev/null
box=$(help_message "About > Tillory Help")
echo "$box" | grep -qiF "$page" || fail "the menu's message does not name $page: $box"

note "the page missing"
rm "$APP/TilloryHelp.html"
drive command "$main" 1016 >/dev/null
box=$(help_message "help without its page")
echo "$box" | grep -qiF "$page" || fail "the message does not name the missing page: $box"
echo "$box" | grep -qi "missing" || fail "the message does not say the page is missing: $box"
# A second message only when the web address could not be handed on either.
if box=$(drive wait-message-box 1000 2>/dev/null); then
  echo "$box" | grep -q "example.com" || fail "unexpected message: $box"
  drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
fi

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
