#!/usr/bin/env bash
# The import's column step by real keys: Alt and each field's underlined
# letter reach that field's list (Down picks its next column), and OK takes
# the columns so chosen.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
start_with_new_account "Household" "1000.00" "01/15/26"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done

# Headings no known layout has.
printf 'When,Who,Out,In,Ref\r\n01/20/2026,Grocer,45.10,,7\r\n' >"$APP/odd.csv"
xdotool key alt+f
sleep 1
xdotool key i
drive wait-dialog 1148 10000 >/dev/null || drive wait-dialog 1152 5000 >/dev/null || fail "no open dialog"
xdotool type --delay 20 "$(winepath_of "$APP/odd.csv")"
xdotool key Return
mapping=$(drive wait-dialog 3200 10000) || fail "no column step"

# letter, the list's id, how many columns down from "(none)", the text it must then show.
for step in "d 3200 1 1: When" "e 3201 2 2: Who" "p 3203 3 3: Out" "o 3204 4 4: In" "n 3205 5 5: Ref"; do
  read -r letter id downs want <<<"$step"
  note "Alt+$letter"
  xdotool key "alt+$letter"
  for _ in $(seq "$downs"); do xdotool key Down; done
  for _ in $(seq 50); do [ "$(drive item-text "$mapping" "$id")" == "$want" ] && break; sleep 0.1; done
  expect_eq "list $id after Alt+$letter" "$(drive item-text "$mapping" "$id")" "$want"
done
expect_eq "amount untouched" "$(drive item-text "$mapping" 3202)" "(none)"
xdotool key Return
preview=$(drive wait-dialog 3101 10000) || fail "no preview after the column step"
drive listview-rows "$preview" 3101 4 >"$WORK/rows.txt" || fail "list not readable"
printf 'checked\t01/20/26\t7\tGrocer\t-45.10\n' >"$WORK/rows.expected"
diff "$WORK/rows.expected" "$WORK/rows.txt" || fail "preview rows differ"
xdotool key Escape
drive wait-gone "$preview" 5000 || fail "preview did not close"
exit_tillory "$main"
wait_ended
echo PASS
