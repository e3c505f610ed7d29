#!/bin/bash
# tools/package.sh: the zip holds Tillory.exe, the help page and the read-me
# in one folder; unpacked into an empty folder, the exe starts under Wine,
# makes CKoptions and CKdata there and nothing else.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

build=$(cd "$(dirname "$TILLORY_EXE")/.." && pwd)
zip=$WORK/Tillory.zip
TILLORY_BUILD=$build TILLORY_PACKAGE_PREBUILT=1 bash "$TILLORY_ROOT/tools/package.sh" "$zip" >/dev/null \
  || fail "package.sh failed"
expect_eq "zip contents" "$(python3 -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")" \
  "Tillory/ReadMe.txt Tillory/Tillory.exe Tillory/TilloryHelp.html"

stick=$WORK/stick
mkdir "$stick"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$stick" \
  || fail "the zip does not unpack"
folder=$stick/Tillory
cmp -s "$folder/TilloryHelp.html" "$build/win/TilloryHelp.html" || fail "the help page differs from the build's"
grep -q $'\r$' "$folder/ReadMe.txt" || fail "the read-me has no CR LF line ends"
grep -q "TilloryHelp.html" "$folder/ReadMe.txt" || fail "the read-me does not name the help page"

start_tillory "$folder"
main=$(main_window) || fail "the packed Tillory.exe shows no main window"
intro=$(intro_dialog) || fail "no start-up dialog"
[ -d "$folder/CKoptions" ] && [ -d "$folder/CKdata" ] || fail "CKoptions and CKdata were not made beside the exe"
quit_at_start
wait_ended
expect_eq "files beside the exe" "$(cd "$folder" && ls | tr '\n' ' ')" \
  "CKdata CKoptions ReadMe.txt Tillory.exe TilloryHelp.html "
note "passed"
