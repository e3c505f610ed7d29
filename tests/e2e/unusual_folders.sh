#!/usr/bin/env bash
# Tillory copied into folders that plain single-byte calls cannot reach: names
# outside the ANSI code page and a folder whose path is longer than the old
# 260-character limit.  In each: create an account, type a check, exit, start
# again, Open Most Recently Used finds it; the files are where they belong.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/workflow_helpers.bash"
e2e_setup

# A folder inside $WORK whose Windows path (Z:\...) is exactly N characters,
# made of 60-character parts (a Linux name holds at most 255 bytes).
long_folder() {
  local want=$1 path=$WORK/long part
  while :; do
    local left=$((want - ${#path} - 2 - 1))  # "Z:" in front, "\" before the next part
    [ $left -le 0 ] && break
    part=$(printf 'p%.0s' $(seq $((left > 60 ? 60 : left))))
    path=$path/$part
  done
  echo "$path"
}

no_message_box() {
  if box=$(drive wait-message-box 300 2>/dev/null); then fail "unexpected message: $box"; fi
}

wait_cell() {
  local id=$(cell "$1" "$2") want=$3
  for _ in $(seq 100); do [ "$(drive item-text "$main" "$id")" == "$want" ] && return 0; sleep 0.1; done
  fail "cell $1,$2: got '$(drive item-text "$main" "$id")', expected '$want'"
}

# try_folder FOLDER: the whole round in one folder.
try_folder() {
  local folder=$1 edit
  mkdir -p "$folder"
  cp "$TILLORY_EXE" "$folder/Tillory.exe"
  note "in $(winepath_of "$folder") ($(winepath_of "$folder" | wc -m) characters with the newline)"

  start_tillory "$folder"
  main=$(main_window) || fail "no main window"
  create_account "Household" "1250.00" "01/15/26"
  drive wait-text "$main" "Tillory - [Household]" 10000 || fail "title: $(drive text "$main")"
  for f in 1 2 3 4; do
    edit=$(drive item "$main" "$(cell 0 $f)") || fail "no cell 0,$f"
    case $f in 1) drive chars "$edit" "01/20/26" ;; 2) drive chars "$edit" "101" ;;
      3) drive chars "$edit" "Groceries" ;; 4) drive chars "$edit" "45.1" ;; esac
    drive key "$edit" $([ $f = 4 ] && echo 13 || echo 9) >/dev/null
  done
  wait_cell 0 6 "1,204.90"
  no_message_box

  # The save dialog opens in the program's folder and the export lands there.
  # The system's file dialog cannot show a folder of 260 characters or more
  # (Wine's ends the program): from one, it opens elsewhere and the export is
  # aimed at the work folder.
  local exported=$folder/Household.csv
  drive command "$main" 1031 >/dev/null
  range=$(drive wait-dialog 2100 10000) || fail "no Print Range dialog"
  drive click "$range" 1 >/dev/null
  save=$(drive wait-dialog 1148 10000 || drive wait-dialog 1152 5000) || fail "no save dialog"
  name_id=1148
  drive item "$save" 1148 >/dev/null || name_id=1152
  if [ "$(winepath_of "$folder" | tr -d '\n' | wc -m)" -ge 260 ]; then
    exported=$WORK/Household.csv
    drive set-text "$save" $name_id "$(winepath_of "$exported")" >/dev/null
  fi
  drive click "$save" 1 >/dev/null
  box=$(drive wait-message-box 10000) || fail "no confirmation of the export"
  echo "$box" | grep -q "The account data has been exported to" || fail "export message: $box"
  drive click "$(echo "$box" | cut -f1)" 1 >/dev/null
  grep -q '^,2026-01-20,101,Groceries,45.10,,1204.90' "$exported" || fail "no export at $exported"
  rm "$exported"
  exit_tillory "$main"
  wait_ended

  local account=$folder/CKdata/CHECK1.CKB rec=256
  expect_eq "account file size" "$(stat -c %s "$account" 2>/dev/null)" 384
  expect_eq "check description" "$(dd if="$account" bs=1 skip=$((rec + 22)) count=9 2>/dev/null)" "Groceries"
  [ -f "$folder/CKdata/CHECK1I.CKB" ] || fail "no account info file beside the account"
  expect_eq "Options.dta size" "$(stat -c %s "$folder/CKoptions/Options.dta" 2>/dev/null)" 865
  # (The daily backups are another matter: left out here.)
  expect_eq "files in the folder" "$(cd "$folder" && find . | grep -v '^./CKdata/Backup' | LC_ALL=C sort | tr '\n' ' ')" \
    ". ./CKdata ./CKdata/CHECK1.CKB ./CKdata/CHECK1I.CKB ./CKoptions ./CKoptions/Options.bak ./CKoptions/Options.dta ./Tillory.exe "

  note "start again: Open Most Recently Used"
  start_tillory "$folder"
  main=$(main_window) || fail "no main window the second time"
  intro=$(intro_dialog) || fail "no start-up dialog the second time"
  drive click "$intro" 1034 >/dev/null
  drive wait-text "$main" "Tillory - [Household]" 10000 || fail "reopened title: $(drive text "$main")"
  no_message_box
  expect_eq "reopened check" "$(drive item-text "$main" "$(cell 0 3)")" "Groceries"
  expect_eq "reopened balance" "$(drive item-text "$main" 1264)" "1,204.90"
  exit_tillory "$main"
  wait_ended
}

try_folder "$WORK/日本語フォルダ"
try_folder "$WORK/money 💰 box"
long=$(long_folder 244)
expect_eq "long folder's Windows path length" "$(winepath_of "$long" | tr -d '\n' | wc -m)" 244
try_folder "$long"
long=$(long_folder 300)
try_folder "$long/日本語フォルダ"

# Nothing was made outside the folders (a name cut to "?" would show here).
expect_eq "top of the work folder" "$(cd "$WORK" && ls -A | grep -v -e '^prefix$' -e '^home$' -e '^app$' -e '^tillory.out$' | LC_ALL=C sort | tr '\n' ' ')" \
  "long money 💰 box 日本語フォルダ "
echo PASS
