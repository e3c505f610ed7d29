#!/usr/bin/env bash
# First start in an empty folder: CKoptions then CKdata and a default
# Options.dta; the window at 0,0 800x600 titled "Tillory" with the menu of
# resources/tillory.rc and MM/DD/YY checked; Quit at the start-up choice ends with code 0.
. "$(dirname "$0")/lib.sh"
e2e_setup

# Relay logging of CreateDirectoryW, and of nothing else, shows the order in
# which the folders are made.
timeout 60 "$WINE" reg add 'HKCU\Software\Wine\Debug' /v RelayInclude \
  /d 'kernel32.CreateDirectoryW;kernelbase.CreateDirectoryW' /f >/dev/null 2>&1 ||
  fail "could not set the relay list in the Wine prefix"
WINEDEBUG=+relay start_tillory
main=$(main_window) || fail "no main window"
intro=$(intro_dialog) || fail "no start-up dialog"

note "folders and options file"
[ -d "$APP/CKoptions" ] || fail "CKoptions missing"
[ -d "$APP/CKdata" ] || fail "CKdata missing"
order=$(grep -o 'CreateDirectoryW([^)]*' "$WORK/tillory.out" | grep -o 'CK[a-z]*' | tr '\n' ' ')
expect_eq "folder creation order" "$order" "CKoptions CKdata "
opts=$APP/CKoptions/Options.dta
expect_eq "Options.dta size" "$(stat -c %s "$opts")" 865
expect_eq "signature" "$(hex_bytes "$opts" 0 4)" "fd ff ff ff"
expect_eq "date format" "$(int32_at "$opts" 4)" 0
expect_eq "show states" "$(int32_at "$opts" 8) $(int32_at "$opts" 12)" "1 1"
expect_eq "rectangle" "$(int32_at "$opts" 16) $(int32_at "$opts" 20) $(int32_at "$opts" 24) $(int32_at "$opts" 28)" "0 0 800 600"
# The most-recent path is stored scrambled (with filler); the old password field stays zero.
expect_eq "old password field" "$(od -v -An -tx1 -j 804 -N 9 "$opts" | tr -d ' \n' | tr -d 0)" ""
expect_eq "no password verifier" "$(od -v -An -tx1 -j 813 -N 52 "$opts" | tr -d ' \n' | tr -d 0)" ""

note "main window"
expect_eq "title" "$(drive text "$main")" "Tillory"
expect_eq "rect" "$(drive rect "$main")" "0 0 800 600"
drive state "$main" | grep -q "visible=1 iconic=0 zoomed=0" || fail "state: $(drive state "$main")"

note "menu"
# Read from the running window where the system allows it (Windows); Wine keeps
# menus inside their process, so there the built-in resource is read instead.
datemark=checked
if ! drive menu "$main" >"$WORK/menu.txt"; then
  datemark=unchecked  # the resource carries no date-format mark; the window sets it
  drive menu-resource "$(winepath_of "$APP/Tillory.exe")" CheckMenu >"$WORK/menu.txt" ||
    fail "menu not readable"
fi
cat >"$WORK/menu.expected" <<'MENU'
/0	0	unchecked	&File
/0/0	1002	unchecked	Create &New Account...
/0/1	1003	unchecked	&Open Existing Account...
/0/2	-	separator	-
/0/3	1004	unchecked	&Delete Existing Account...
/0/4	1030	unchecked	&Rename Open Account...
/0/5	-	separator	-
/0/6	1031	unchecked	&Export Account Data...\tCtrl+E
/0/7	1061	unchecked	&Import...\tCtrl+I
/0/8	-	separator	-
/0/9	1038	unchecked	&Account Info...
/0/10	-	separator	-
/0/11	1060	unchecked	Restore from &Backup...
/0/12	-	separator	-
/0/13	1007	unchecked	&Print...\tCtrl+P
/0/14	-	separator	-
/0/15	1023	unchecked	E&xit Checkbook
/1	0	unchecked	&Edit
/1/0	1050	unchecked,grayed	&Undo\tCtrl+Z
/1/1	1070	unchecked,grayed	&Redo\tCtrl+Y
/1/2	-	separator	-
/1/3	1008	unchecked	&New Transaction\tCtrl+N
/1/4	1009	unchecked	&Delete Transaction\tCtrl+D
/1/5	-	separator	-
/1/6	1040	unchecked	&Find...\tCtrl+F
/1/7	1051	unchecked	Find Ne&xt\tF3
/1/8	-	separator	-
/1/9	1017	unchecked	&Insert Date\tAlt+D
/1/10	-	separator	-
/1/11	1022	unchecked	&Calculator\tF2
/1/12	-	separator	-
/1/13	1010	unchecked	&Balance Checkbook...\tCtrl+B
/1/14	1080	unchecked	R&econcile...
/1/15	1081	unchecked	Undo &Last Reconcile
/1/16	-	separator	-
/1/17	1090	unchecked	Sc&hedule This Transaction...
/1/18	1091	unchecked	Scheduled &Transactions...
/2	0	unchecked	&View
/2/0	1012	checked	&Current
/2/1	1011	unchecked	&All
/2/2	-	separator	-
/2/3	1052	unchecked	&First Transaction\tCtrl+Home
/2/4	1053	unchecked	&Last Transaction\tCtrl+End
/2/5	-	separator	-
/2/6	1100	unchecked	&Reports...
/3	0	unchecked	&Options
/3/0	0	unchecked	&Date Format
/3/0/0	1026	DATEMARK	&MM/DD/YY
/3/0/1	1027	unchecked	&DD/MM/YY
/3/0/2	1028	unchecked	&YY/MM/DD
/3/0/3	1029	unchecked	YY&/DD/MM
/3/1	0	unchecked	&Password Protect
/3/1/0	1035	unchecked	&Create Password...
/3/1/1	1036	unchecked	C&hange Password...
/3/1/2	1037	unchecked	&Remove Password...
/4	0	unchecked	&About
/4/0	1016	unchecked	&Tillory Help\tF1
/4/1	-	separator	-
/4/2	1000	unchecked	&About...
MENU
sed -i "s/DATEMARK/$datemark/" "$WORK/menu.expected"
diff "$WORK/menu.expected" "$WORK/menu.txt" || fail "menu differs"

note "quit at the start-up choice"
drive click "$intro" 2 >/dev/null
wait_exit "$TILLORY_PID"
expect_eq "exit code" "$EXIT_CODE" 0
expect_eq "options still 865 bytes" "$(stat -c %s "$opts")" 865
echo "PASS"
