#!/usr/bin/env bash
# Builds the libFuzzer targets of the file loaders and the import readers
# with clang in the build folder given as $1 and runs each for
# TILLORY_FUZZ_SECONDS (default 10).
# Exits non-zero when any target finds a crash or a sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: fuzz.sh BUILD_DIR}
mkdir -p "$build"
build=$(cd "$build" && pwd)
seconds=${TILLORY_FUZZ_SECONDS:-10}

cmake -S "$root" -B "$build" -G Ninja -DTILLORY_FUZZ=ON \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

# A few well-formed seeds, so the runs start from real files.
seeds=$build/seeds
mkdir -p "$seeds/account_image_fuzz" "$seeds/side_file_fuzz" "$seeds/options_image_fuzz"
{ printf '\xfe\x00Checking'; head -c 118 /dev/zero; head -c 256 /dev/zero; } >"$seeds/account_image_fuzz/two"
{ printf '\x08\x00\x00\x00VESKORAN\xcd\xab\x11\xef'; head -c 28 /dev/zero; } >"$seeds/side_file_fuzz/empty"
{ printf '\x08\x00\x00\x00VESKORAN\xcd\xab\x11\xef\x03\x00\x00\x00abc'; head -c 24 /dev/zero; } \
  >"$seeds/side_file_fuzz/one"
{ printf '\xfd\xff\xff\xff\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00'; head -c 8 /dev/zero
  printf '\x20\x03\x00\x00\x58\x02\x00\x00'; head -c 833 /dev/zero; } >"$seeds/options_image_fuzz/current"
head -c 813 "$seeds/options_image_fuzz/current" >"$seeds/options_image_fuzz/older"
mkdir -p "$seeds/ofx_reader_fuzz" "$seeds/qif_reader_fuzz" "$seeds/csv_reader_fuzz"
printf 'OFXHEADER:100\r\nCHARSET:1252\r\n\r\n<OFX><BANKTRANLIST>\r\n<STMTTRN>\r\n<DTPOSTED>20260105\r\n<TRNAMT>-42.50\r\n<CHECKNUM>1001\r\n<NAME>Shop &amp; Deli\r\n</STMTTRN>\r\n</BANKTRANLIST></OFX>\r\n' \
  >"$seeds/ofx_reader_fuzz/sgml"
printf '<?xml version="1.0" encoding="UTF-8"?><OFX><STMTTRN><DTPOSTED>20260107120000[-5:EST]</DTPOSTED><TRNAMT>1200.00</TRNAMT><MEMO>Caf\xc3\xa9</MEMO></STMTTRN></OFX>' \
  >"$seeds/ofx_reader_fuzz/xml"
printf '\x00!Type:Bank\r\nD01/05/2026\r\nT-42.50\r\nN1001\r\nPShop\r\n^\r\nD 1/ 7\x2726\r\nT1,200.00\r\nMSalary\r\nCX\r\n^\r\n' >"$seeds/qif_reader_fuzz/two"
printf 'R,Date,Num,Description,Payment,Deposit,Balance\r\n,2026-01-05,1001,"Shop, Deli",42.50,,-42.50\r\n' >"$seeds/csv_reader_fuzz/own"
printf 'Transaction Date;Check Number;Payee;Debit;Credit\n05/01/2026;;Shop;(42.50);\n' >"$seeds/csv_reader_fuzz/bank"
# The real statement files of the reader comparison (a QIF seed starts with
# the byte that picks the date format).
fixtures=$root/tests/portable/interchange/fixtures
for f in "$fixtures"/*.ofx "$fixtures"/*.qfx; do cp "$f" "$seeds/ofx_reader_fuzz/"; done
if command -v iconv >/dev/null; then
  iconv -f UTF-8 -t UTF-16 "$fixtures/ofxtools-stmtrs.ofx" >"$seeds/ofx_reader_fuzz/utf16"
fi
for f in "$fixtures"/*.qif; do { printf '\x00'; cat "$f"; } >"$seeds/qif_reader_fuzz/$(basename "$f")"; done
# The real bank CSV files of the reader tests.
cp "$fixtures"/csv/*.csv "$seeds/csv_reader_fuzz/"

mkdir -p "$seeds/addition_file_fuzz"
python3 - "$seeds/addition_file_fuzz/two" <<'PY'
import sys, zlib
body = b"Tillory imports 1\r\nFITID-1\t2026-12-05\t-4250\r\nA\\tB\r\n"
open(sys.argv[1], "wb").write(body + b"end\t2\t%08x\r\n" % zlib.crc32(body))
PY
mkdir -p "$seeds/reconcile_file_fuzz"
python3 - "$seeds/reconcile_file_fuzz" <<'PY'
import sys, zlib
rows = [b"later\t20260228\t-123456\t1", b"tick\t4\t20260203\t0123456789abcdef",
        b"reconciled\t20260131\t150000\t1\t2026-02-03 18:04:59", b"mark\t0\t20260102\t0000000000000001\t0000"]
body = b"Tillory reconcile 1\r\n" + b"".join(r + b"\r\n" for r in rows)
open(sys.argv[1] + "/file", "wb").write(body + b"end\t%d\t%08x\r\n" % (len(rows), zlib.crc32(body)))
open(sys.argv[1] + "/rows", "wb").write(b"\n".join(rows))
PY

mkdir -p "$seeds/import_memory_fuzz"
python3 - "$seeds/import_memory_fuzz/all" <<'PY'
import sys, zlib
rows = ["statement\t1234-5\tCHECKING\t021000021\tUSD\t-123456\t20260131",
        "statement record\t20260105\t-4250",
        "choices\tcsv|date|details|amount\t1\t,\t1\t2\t0\t-1\t1\t-1\t2\t-1\t-1\t-1\t-1\tCREDITCARD 4321",
        "imported\tFITID\\t1\t20260105\t-4250"]
body = ("Tillory imports 1\r\n" + "".join(r + "\r\n" for r in rows)).encode()
open(sys.argv[1], "wb").write(body + b"end\t%d\t%08x\r\n" % (len(rows), zlib.crc32(body)))
PY

mkdir -p "$seeds/schedule_file_fuzz"
printf 'forecast\t30\t0.00\nschedule\tRent\tnext-check\t1200.00\t0.00\t20261130\tmonthly\t1\t15\t2\tnever\t1\t20261130\tremind\t20270130\t2\t\n' \
  >"$seeds/schedule_file_fuzz/one"
printf 'schedule\tPay\tnone\t0.00\t900.00\t20270101\ttwice-a-month\t15\t31\t2\tafter\t24\t20270101\tenter\t\t24\t20270101\n' \
  >"$seeds/schedule_file_fuzz/ended"

status=0
for target in account_image_fuzz side_file_fuzz options_image_fuzz ofx_reader_fuzz qif_reader_fuzz csv_reader_fuzz \
              addition_file_fuzz import_memory_fuzz reconcile_file_fuzz schedule_file_fuzz; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  echo "fuzz: $target for ${seconds}s"
  start=$(date +%s)
  if ! (cd "$build" && "./fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$corpus" "$seeds/$target" >"$build/$target.log" 2>&1); then
    echo "fuzz: $target FAILED (see $build/$target.log)"
    tail -n 30 "$build/$target.log"
    status=1
  else
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz: $target ok, $runs runs in $(( $(date +%s) - start ))s"
  fi
done
exit $status
