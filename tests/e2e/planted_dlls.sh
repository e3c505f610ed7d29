#!/usr/bin/env bash
# DLLs planted beside Tillory.exe under the names of the system DLLs it uses
# are never loaded, even with Wine set to prefer DLLs from the program's
# folder (as Windows does for DLLs that are not KnownDLLs): every import that
# is not a KnownDLL is loaded from System32 only.  Start-up, the log's clock
# and setting a password (the hash) all run.
. "$(dirname "$0")/lib.sh"
e2e_setup
planted=${TILLORY_PLANTED_DLL:-$TILLORY_ROOT/build/win/e2e/planted_marker.dll}
[ -f "$planted" ] || fail "no marker DLL at $planted"

# Windows maps these to System32 whatever the folder holds.
known="advapi32 comdlg32 gdi32 kernel32 msvcrt ole32 oleaut32 rpcrt4 shell32 shlwapi user32"
imports=$(x86_64-w64-mingw32-objdump -p "$APP/Tillory.exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imports" ] || fail "no imports listed"
for dll in $imports; do
  echo " $known " | grep -q " ${dll%.dll} " || fail "$dll is imported but is not a KnownDLL"
done

note "planting marker DLLs for the system DLLs loaded at run time"
overrides=$WINEDLLOVERRIDES
for name in bcrypt winmm comdlg32; do
  cp "$planted" "$APP/$name.dll"
  overrides="$overrides;$name=n,b"
done
export WINEDLLOVERRIDES=$overrides
# The log's clock is only read with the log on.
mkdir -p "$WINEPREFIX/drive_c/Varnholt/Checkbook"
export TILLORY_LOG=1

start_tillory
main=$(main_window) || fail "no main window (markers: $(ls "$APP" | grep loaded || true))"
create_account "Household" "100.00" "01/15/26"
drive command "$main" 1035 >/dev/null
for step in 1 2; do
  dialog=$(drive wait-dialog 2300 10000) || fail "no password dialog $step"
  drive set-text "$dialog" 2300 "pw"
  drive click "$dialog" 1 >/dev/null
  drive wait-gone "$dialog" 10000 || fail "password dialog $step stayed"
done
box=$(drive wait-message-box 20000) || fail "no message after setting the password"
echo "$box" | cut -f2 | grep -qx "Password Set" || fail "password not set: $box"
drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
verifier=$(hex_bytes "$APP/CKoptions/Options.dta" 813 52)
[ "$verifier" != "$(printf '00 %.0s' $(seq 52) | sed 's/ $//')" ] || fail "no verifier in Options.dta"
[ -s "$WINEPREFIX/drive_c/Varnholt/Checkbook/Log.txt" ] || fail "the log wrote nothing"
exit_tillory "$main"
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
loaded=$(cd "$APP" && ls | grep '\.loaded$' || true)
expect_eq "planted DLLs loaded" "$loaded" ""
echo "PASS"
