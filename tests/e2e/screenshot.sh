#!/usr/bin/env bash
# A screenshot of the main window with an open account, checked against the
# painted geometry (frame, separator lines, headings, total labels).
# TILLORY_UPDATE_DOCS=1 also saves it as docs/main-window.png.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1250.00" "01/15/26"
# Let the window finish painting after the wizard closed.
sleep 0.5

read -r cx cy <<<"$(drive client-origin "$main")"
read -r left top right bottom <<<"$(drive rect "$main")"
client_width=$((800 - 2 * $(drive metric 32)))
import -window root "$WORK/screen.png"
convert "$WORK/screen.png" "$WORK/screen.ppm"
python3 "$E2E_DIR/check_painting.py" "$WORK/screen.ppm" "$cx" "$cy" "$client_width" 0 ||
  fail "painted geometry differs"
convert "$WORK/screen.png" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
  "$WORK/main-window.png"
if [ "${TILLORY_UPDATE_DOCS:-}" = 1 ]; then
  mkdir -p "$TILLORY_ROOT/docs"
  cp "$WORK/main-window.png" "$TILLORY_ROOT/docs/main-window.png"
fi
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
echo "PASS"
