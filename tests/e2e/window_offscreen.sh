#!/usr/bin/env bash
# A window rectangle stored where no screen shows it (left on a second
# monitor, a wider screen, below the screen, huge) opens on the screen, and
# the start-up choice appears.
. "$(dirname "$0")/lib.sh"
e2e_setup

start_tillory
main=$(main_window) || fail "no main window"
quit_at_start
wait_exit "$TILLORY_PID"
options=$APP/CKoptions/Options.dta
[ -f "$options" ] || fail "no Options.dta"
screen_w=$(drive metric 0) screen_h=$(drive metric 1)   # SM_CXSCREEN, SM_CYSCREEN

# what left top width height
while read -r what left top width height; do
  note "$what: $left $top $width $height"
  python3 - "$options" "$left" "$top" "$width" "$height" <<'PY'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
data[16:32] = struct.pack('<4i', *(int(v) for v in sys.argv[2:6]))
open(path, 'wb').write(bytes(data))
PY
  start_tillory
  main=$(main_window 10000) || fail "$what: no visible main window"
  intro=$(intro_dialog 10000) || fail "$what: no start-up choice"
  read -r l t r b <<<"$(drive rect "$main")"
  [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$screen_w" ] && [ "$b" -le "$screen_h" ] ||
    fail "$what: window at $l $t $r $b, screen ${screen_w}x$screen_h"
  drive click "$intro" 2 >/dev/null
  wait_exit "$TILLORY_PID"
  expect_eq "$what: exit code" "$EXIT_CODE" 0
done <<EOT
one_pixel_past_the_right_edge $screen_w 0 800 600
second_monitor_on_the_left -900 100 800 600
below_the_screen 100 $((screen_h + 100)) 800 600
huge 0 0 100000 100000
far_away 2000000000 2000000000 800 600
EOT
echo "PASS"
