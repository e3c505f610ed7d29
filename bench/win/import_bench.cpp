// File > Import's own work for 100,000 incoming transactions against an
// account of 100,000, half of them already in it: parse (OFX, and QIF and
// CSV for comparison), match, insert where they sort, save.  Beside it, in
// the same run, the raw cost of writing and flushing the saved file's bytes,
// and the preview of the 100,000 (shown, painted and cancelled) beside the
// preview of 100, each as a ratio to parsing the same file.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/money.h"
#include "core/register.h"
#include "interchange/csv_layout.h"
#include "interchange/export_writer.h"
#include "interchange/import_plan.h"
#include "interchange/ofx_reader.h"
#include "interchange/qif_reader.h"
#include "workflows/import_dialogs.h"
#include "storage/account_file.h"
#include "storage/app_paths.h"
#include "win/support/dialog_answerer.h"
#include "bench/win/bench_support.h"
#include "register_view/save_account.h"
#include "win/support/test_window.h"

namespace {
// Size of both sides: transactions put in the register before each round, and transactions in the
// statement read against it.
constexpr size_t Count = 100000;

// Ten transactions a day from 1980 on, in date order (200,000 stay inside
// the years an import takes).
std::vector<std::string> DateKeys(size_t count) {
    std::vector<std::string> keys;
    int y = 1980, m = 1, d = 1;
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (size_t i = 0; i < count; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "%04d%02d%02d", y, m, d);
        keys.push_back(key);
        // The day moves on after the tenth key, so indexes 0 to 9 give 19800101 and index 10 gives
        // 19800102. At 100,000 keys the last is 20070518.
        if (i % 10 == 9) {
            // The Gregorian leap rule adds the 29th of February: 2000 has one, 1900 would not.
            int length = lengths[m - 1] + (m == 2 && y % 4 == 0 && (y % 100 != 0 || y % 400 == 0));
            if (++d > length) d = 1, ++m;
            if (m > 12) m = 1, ++y;
        }
    }
    return keys;
}

// 7919 shares no factor with 200000, so amounts repeat only after 200,000 indexes. They run from
// -1 to -200000 cents: index 0 gives -1, index 1 gives -7920, and index 26 wraps (205894 becomes
// 5894) to -5895.
long long CentsOf(size_t i) { return -static_cast<long long>(1 + (i * 7919) % 200000); }

// Rebuilds the register in memory, with no file read. Each round needs this, because the round
// before left its inserted transactions behind.
void FillRegister(const std::vector<std::string>& keys) {
    TestLedger().ClearRegister();
    for (size_t i = 0; i < keys.size(); ++i) {
        ImportedTransaction t;
        t.dateKey = keys[i];
        t.cents = CentsOf(i);
        t.description = "Existing transaction " + std::to_string(i);
        bool cut1, cut2;
        TestLedger().AppendBlank()->record = RecordFor(t, cut1, cut2);
    }
    TestLedger().accountOpen = true;
    TestLedger().currentView = false;
    // Once, after the last append, rather than per transaction.
    TestLedger().Recalculate();
}

// Even ones are in the register already; odd ones are new (another amount).
std::string Statement(const std::vector<std::string>& keys) {
    std::string ofx =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nCHARSET:1252\r\n\r\n<OFX>\r\n<BANKTRANLIST>\r\n";
    for (size_t i = 0; i < keys.size(); ++i) {
        // Index 1 is -7920 in the register and -7923 here. Amounts within one day lie at least
        // 7919 cents apart, so the 3 cents cannot land on another of that day's entries.
        long long cents = i % 2 ? CentsOf(i) - 3 : CentsOf(i);
        // Noon at five hours behind UTC is 17:00 UTC, the same calendar day either way. The names
        // differ from the register's descriptions, so an even transaction shares its date and
        // amount with its entry, not its text.
        ofx += "<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>" + keys[i] + "120000[-5:EST]\r\n<TRNAMT>" +
               FormatAmount(static_cast<double>(cents) / 100.0) + "\r\n<FITID>" + std::to_string(i) +
               "\r\n<NAME>Bank transaction " + std::to_string(i) + "\r\n</STMTTRN>\r\n";
    }
    return ofx + "</BANKTRANLIST>\r\n</OFX>\r\n";
}

// The preview shown, its list painted, then cancelled: the whole time, and
// the time from the click of Cancel to the dialog's end.
struct PreviewTimes {
    double whole = 0, cancel = 0;
};

PreviewTimes TimePreview(DialogAnswerer& answers, const std::vector<ImportCandidate>& candidates) {
    PreviewTimes times;
    double clicked = 0;
    // Set up before AskImportPreview, which does not return until the dialog has ended. The
    // handler writes through a reference to a local that outlives the call.
    answers.HandleNextDialog([&clicked](HWND dialog) {
        // UpdateWindow sends the pending WM_PAINT at once, so painting the list falls before the
        // click and counts in the whole time, not in the cancel time.
        UpdateWindow(GetDlgItem(dialog, PreviewListId));
        clicked = Now();
        DialogAnswerer::Click(dialog, IDCANCEL);
    });
    ImportPreviewArgs args;
    args.candidates = &candidates;
    args.fileName = "bench.ofx";
    const double start = Now();
    ImportPreviewResult result = AskImportPreview(args);
    const double end = Now();
    times.whole = end - start;
    times.cancel = end - clicked;
    // An elapsed time is not negative, so -1 can tell the caller that the dialog ended some other
    // way.
    if (result.choice != ImportPreviewResult::Cancelled) times.whole = -1;
    return times;
}
}  // namespace

int main() {
    UsePrivateDesktop();
    DialogAnswerer answers;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "tillory_import_bench\\";
    // The result is ignored: a folder left by a run that stopped early serves as well.
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string account = folder + "BENCH.CKB", raw = folder + "RAW.BIN";
    CopyToBuffer(TestAccount().path, account.c_str());
    // Zeroed before the marker and name are set, since the clearing would wipe them. No account is
    // opened here; path and header are filled in by hand for the save.
    std::memset(&TestAccount().header, 0, sizeof TestAccount().header);
    TestAccount().header.fileMarker = AccountFileMarker;
    std::strcpy(TestAccount().header.accountName, "Benchmark");

    const std::vector<std::string> keys = DateKeys(Count);
    const std::string ofx = Statement(keys);
    std::vector<double> parse, match, insert, save, rawWrite, qifParse, csvParse, preview, cancel, smallPreview,
        smallParse;
    // The first 100 keys cover ten days, and half of that statement too is in the register.
    const std::vector<std::string> fewKeys(keys.begin(), keys.begin() + 100);
    const std::string smallOfx = Statement(fewKeys);
    size_t added = 0;
    for (int round = 0; round < 5; ++round) {
        FillRegister(keys);
        double start = Now();
        ImportReading reading = ReadOfx(ofx);
        parse.push_back(Now() - start);
        // A short reading would make every later figure look better than it is, so the run stops.
        if (!reading.ok || reading.transactions.size() != Count) {
            std::printf("parse failed: %s\n", reading.message.c_str());
            return 1;
        }
        start = Now();
        std::vector<ImportCandidate> candidates = PlanImport(TestLedger().head, reading.transactions);
        match.push_back(Now() - start);
        const PreviewTimes shown = TimePreview(answers, candidates);
        if (shown.whole < 0) {
            std::printf("the preview was not cancelled\n");
            return 1;
        }
        preview.push_back(shown.whole);
        cancel.push_back(shown.cancel);
        start = Now();
        ImportReading few = ReadOfx(smallOfx);
        smallParse.push_back(Now() - start);
        smallPreview.push_back(TimePreview(answers, PlanImport(TestLedger().head, few.transactions)).whole);
        // Gathered with the clock stopped: insert covers the sorted insertion and the
        // recalculation after it.
        std::vector<TransRecord> records;
        for (const ImportCandidate& c : candidates)
            if (!c.alreadyInRegister) records.push_back(c.record);
        added = records.size();
        start = Now();
        InsertWhereTheySort(TestLedger(), records);
        TestLedger().Recalculate();
        insert.push_back(Now() - start);
        start = Now();
        bool saved = TestSave();
        save.push_back(Now() - start);
        // With half the statement new, added is 50,000 and the register should now hold 150,000.
        if (!saved || TestLedger().Count() != Count + added) {
            std::printf("save failed\n");
            return 1;
        }
        // A 128-byte header and 128 bytes a transaction: 150,000 of them make 19,200,128 bytes.
        rawWrite.push_back(RawWrite(raw, 128 + TestLedger().Count() * 128));

        // The same register as QIF and CSV, read back.
        std::string qif = AccountQifText(TestLedger().head, PrintRange(), 0);
        // The text is already built, so only reading is timed. It holds the enlarged register,
        // Count + added transactions, not Count.
        start = Now();
        ImportReading q = ReadQif(qif, 0);
        qifParse.push_back(Now() - start);
        std::string csv = AccountCsvText(TestLedger().head, PrintRange());
        // The CSV time takes in splitting the rows, recognizing the layout from the first one and
        // reading them all.
        start = Now();
        std::vector<CsvRow> rows;
        std::string message;
        SplitCsv(csv, rows, message);
        ImportReading c = ReadCsvRows(rows, RecognizeCsvLayout(rows[0].fields), 0);
        csvParse.push_back(Now() - start);
        if (!q.ok || !c.ok) {
            std::printf("QIF or CSV read failed\n");
            return 1;
        }
    }
    // Each step's best is picked on its own, so the total may join steps from different rounds.
    double p = Best(parse), m = Best(match), i = Best(insert), s = Best(save), w = Best(rawWrite);
    double total = p + m + i + s;
    std::printf("import of %zu OFX transactions into %zu (%zu new), best of 5, ms:\n", Count, Count, added);
    std::printf("%10s %10s %10s %10s %10s %12s %10s\n", "parse", "match", "insert", "save", "total", "raw write",
                "ratio");
    std::printf("%10.1f %10.1f %10.1f %10.1f %10.1f %12.1f %10.2f\n", p, m, i, s, total, w, total / w);
    std::printf("reading %zu back: QIF %.1f ms, CSV %.1f ms\n", Count + added, Best(qifParse), Best(csvParse));
    // Printed only; a slow run still exits with 0. The total leaves out the preview.
    std::printf("well under a second: %s\n", total < 1000.0 ? "yes" : "NO");
    // Dividing each by the parse of its own statement lets 100,000 rows and 100 be compared.
    const double v = Best(preview), v100 = Best(smallPreview);
    std::printf(
        "preview of %zu rows: %.1f ms (%.2f x parsing them), of 100 rows: %.1f ms (%.2f x parsing them); "
        "Cancel to closed: %.1f ms\n",
        Count, v, v / p, v100, v100 / Best(smallParse), Best(cancel));
    std::printf("message boxes: %zu\n", answers.Boxes().size());
    // RemoveDirectoryA takes only an empty folder, so the files go first.
    DeleteFileA(account.c_str());
    DeleteFileA((folder + "BENCHI.CKB").c_str());
    DeleteFileA(raw.c_str());
    RemoveDirectoryA(folder.c_str());
    TestLedger().ClearRegister();
    return 0;
}
