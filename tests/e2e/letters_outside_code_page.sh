#!/usr/bin/env bash
# Letters the account file cannot store (it keeps single-byte code page 1252
# text) are refused where they are typed, with real keys (X11 events): in the
# register's Description and in the Find text.  The file must then hold only
# the letters that were typed and can be stored, never a look-alike ("O" for
# "Ω", "L" for "Ł"); an accented letter of the code page goes in, also when
# typed with a dead key.
. "$(dirname "$0")/lib.sh"
start_with_new_account "Household" "1000.00" "01/15/26"
for _ in $(seq 50); do drive state "$main" | grep -q "foreground=1" && break; sleep 0.1; done

keys() { xdotool key --delay 30 "$@"; }
typed() { xdotool type --delay 20 "$1"; }
# What a control shows, as UTF-8 (the driver prints the program's single-byte text).
shown() { drive item-text "$1" "$2" | iconv -f CP1252 -t UTF-8; }

# "Ωmega ŁÓDŹ é", then "É" with the dead acute key.  xdotool binds a letter
# missing from the keyboard map to a spare key alone, and X reads such a key
# as a letter's lower case: "Ó" is pressed with Shift to arrive as itself.
type_the_letters() { typed "Ωmega Ł"; keys shift+Oacute; typed "DŹ é"; keys dead_acute E; }

typed "01/16/26"; keys Tab Tab
type_the_letters; keys Tab
typed "1.00"; keys Return
balance=$((1130 + 6))  # row 0, Balance
for _ in $(seq 100); do [ "$(drive item-text "$main" $balance)" == "999.00" ] && break; sleep 0.1; done
expect_eq "row 0 balance" "$(drive item-text "$main" $balance)" "999.00"
expect_eq "row 0 description" "$(shown "$main" $((1130 + 3)))" "mega ÓD éÉ"

note "the Find text, in the dialog the main loop runs"
keys ctrl+f
dialog=$(drive wait-dialog 2310 10000) || fail "no Find dialog"
drive set-text "$dialog" 2310 "" >/dev/null
type_the_letters
for _ in $(seq 100); do [ "$(shown "$dialog" 2310)" == "mega ÓD éÉ" ] && break; sleep 0.1; done
expect_eq "find text" "$(shown "$dialog" 2310)" "mega ÓD éÉ"
keys Return
if box=$(drive wait-message-box 1500); then fail "the typed text was not found: $box"; fi
keys Escape
drive wait-gone "$dialog" 10000 >/dev/null || fail "the Find dialog stayed"

exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0

account=$(ls "$APP"/CKdata/*.CKB | head -1)
[ -n "$account" ] || fail "no account file"
# Every record's Description, bytes 22..111 up to the terminator, in hex.
python3 - "$account" >"$WORK/descriptions.txt" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
for offset in range(256, len(data), 128):
    print(data[offset + 22:offset + 112].split(b"\0")[0].hex(" "))
PY
printf 'mega \xd3D \xe9\xc9' >"$WORK/typed.bin"  # "mega ÓD éÉ" in code page 1252
python3 -c 'import sys; print(open(sys.argv[1], "rb").read().hex(" "))' "$WORK/typed.bin" >"$WORK/descriptions.expected"
diff "$WORK/descriptions.expected" "$WORK/descriptions.txt" || fail "the account file holds other bytes"
echo PASS
