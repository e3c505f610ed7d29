# Helpers of the workflow scenarios (sourced after lib.sh).

# answer_box CAPTION TEXT [BUTTON]: the next message box must show exactly
# these (line breaks as \n); BUTTON (default 1, OK) closes it.
answer_box() {
  local box handle caption text
  box=$(drive wait-message-box 10000) || fail "no message box for '$2'"
  IFS=$'\t' read -r handle caption text <<<"$box"
  expect_eq "message box caption" "$caption" "$1"
  expect_eq "message box text" "$text" "$2"
  drive click "$handle" "${3:-1}" >/dev/null
  drive wait-gone "$handle" 5000 || fail "message box '$2' did not close"
}

# Every byte (od without -v folds repeated lines into "*").
hex_every() { od -v -An -tx1 -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# wait_ended: waits for the started copy to end and checks its exit code 0.
wait_ended() {
  local code=0
  timeout 30 tail --pid="$TILLORY_PID" -f /dev/null || fail "Tillory did not end"
  wait "$TILLORY_PID" || code=$?
  expect_eq "exit code" "$code" "0"
}

# cell ROW FIELD: the control id of a grid cell.
cell() { echo $((1130 + 7 * $1 + $2)); }

# shoot WINDOW FILE: the window's screen rectangle as a PNG in $shots, checked
# to be a picture of the window's size.
shoot() {
  local l t r b
  read -r l t r b <<<"$(drive rect "$1")" || fail "no rectangle for $2"
  sleep 0.5  # let the window finish painting
  import -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage "$shots/$2" || fail "import $2"
  local size
  size=$(identify -format '%wx%h' "$shots/$2") || fail "$2 is not an image"
  expect_eq "$2 size" "$size" "$((r - l))x$((b - t))"
}
