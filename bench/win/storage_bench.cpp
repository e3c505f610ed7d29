// Load and save of 1,000 / 100,000 / 1,000,000 transactions, each beside the
// raw cost of writing (and flushing) or reading the same number of bytes in
// the same run.  Saving should stay within 2x of its raw cost.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/register.h"
#include "storage/app_paths.h"
#include "storage/password_verifier.h"
#include "storage/account_file.h"
#include "storage/acct_info.h"
#include "win/support/dialog_answerer.h"
#include "bench/win/bench_support.h"
#include "register_view/save_account.h"
#include "register_view/load_account.h"
#include "win/support/test_window.h"

namespace {

// Replaces the contents of the shared test ledger with count payments.
void FillRegister(size_t count) {
    TestLedger().ClearRegister();
    for (size_t i = 0; i < count; ++i) {
        TransNode* node = TestLedger().AppendBlank();
        TransRecord& r = node->record;
        // Days run from 1 to 28 so that they exist in each month. Record 28 is February 1, and
        // record 336 wraps round to January 1 of the same year.
        std::snprintf(r.dateKey, sizeof r.dateKey, "2024%02d%02d", static_cast<int>(1 + i / 28 % 12),
                      static_cast<int>(1 + i % 28));
        r.year = 2024;
        r.dayOfYear = static_cast<uint16_t>(1 + i % 365);
        std::snprintf(r.description, sizeof r.description, "Benchmark transaction %zu", i);
        r.payment = static_cast<double>(i % 1000) + 0.25;
    }
    TestLedger().accountOpen = true;
}

double RawRead(const std::string& path) {
    std::vector<char> chunk(1 << 20);
    double start = Now();
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD got = 0;
    // Reads 1 MiB at a time. At the end of the file ReadFile succeeds with zero bytes, so the loop
    // needs both tests to stop there and on an error.
    while (ReadFile(h, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr) && got) {}
    CloseHandle(h);
    return Now() - start;
}

}  // namespace

int main() {
    UsePrivateDesktop();
    // Lives for the whole run, so the number of message boxes it met can be printed at the end.
    DialogAnswerer answers;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "tillory_bench\\";
    // The result is ignored, since a folder left from an earlier run serves as well.
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string account = folder + "BENCH.CKB";
    std::string raw = folder + "RAW.BIN";
    // TestSave is given no path, so the account has to name its file before the first save.
    CopyToBuffer(TestAccount().path, account.c_str());
    std::memset(&TestAccount().header, 0, sizeof TestAccount().header);
    TestAccount().header.fileMarker = AccountFileMarker;
    std::strcpy(TestAccount().header.accountName, "Benchmark");

    // "side ms" is the side file's share of a save; "acct ratio" the account
    // file's own share against the raw cost.
    // "raw+mv ms": raw write and flush into a fresh file, then the replace.
    std::printf("%-10s %10s %10s %7s %10s %10s %7s %12s %9s %11s %8s\n", "records", "save ms", "raw w ms", "ratio",
                "load ms", "raw r ms", "ratio", "side ms", "acct/raw", "raw+mv ms", "ratio");
    bool within = true;
    const size_t counts[] = {1000, 100000, 1000000};
    for (size_t count : counts) {
        // The size of the raw file set against each save: 128,128 bytes for 1,000 transactions.
        size_t bytes = 128 + count * 128;
        // Small counts finish quickly and vary more, so they get more rounds. The largest limit is
        // tested first, or 1,000,000 would get 9 rounds.
        int rounds = count >= 1000000 ? 5 : count >= 100000 ? 9 : 31;
        std::vector<double> save, rawWrite, load, rawRead, side, rawReplace;
        for (int round = 0; round < rounds; ++round) {
            // Refilled each round outside the timing, because the register is cleared before the
            // load below.
            FillRegister(count);
            double start = Now();
            bool ok = TestSave();
            save.push_back(Now() - start);
            if (!ok) {
                std::printf("save failed\n");
                return 1;
            }
            // The raw writes follow the save in the same round, so that both meet much the same
            // disk conditions.
            rawWrite.push_back(RawWrite(raw, bytes));
            rawReplace.push_back(RawWriteAndReplace(raw, bytes));
            start = Now();
            // Repeats the side file's save alone. Its time is later taken from the whole save:
            // with 30 ms for the save, 5 for the side file and 20 raw, acct/raw is 25 / 20 = 1.25.
            SaveAcctInfo(account.c_str(), TestAccount().info);
            side.push_back(Now() - start);

            // Emptied first, so that the count checked after the load can't come from the records
            // just saved.
            TestLedger().ClearRegister();
            start = Now();
            ok = LoadAccountFile(account.c_str(), TestAccount());
            load.push_back(Now() - start);
            if (!ok || TestLedger().Count() != count) {
                std::printf("load failed\n");
                return 1;
            }
            // Reads the file that this round's raw writes left behind, so it has to come after
            // them.
            rawRead.push_back(RawRead(raw));
        }
        double s = Best(save), w = Best(rawWrite), l = Best(load), r = Best(rawRead), f = Best(side);
        double m = Best(rawReplace);
        std::printf("%-10zu %10.2f %10.2f %7.2f %10.2f %10.2f %7.2f %12.2f %9.2f %11.2f %8.2f\n", count, s, w,
                    s / w, l, r, l / r, f, (s - f) / w, m, s / m);
        // One count over the limit decides the result for the whole run. A save of 50 ms against
        // 24 raw fails, since 50 is above 48.
        if (s > 2.0 * w) within = false;
    }
    std::printf("save within 2x of raw write+flush: %s\n", within ? "yes" : "NO");
    std::printf("message boxes: %zu\n", answers.Boxes().size());

    // The cost of one password check at the rounds new verifiers get.
    uint8_t salt[16] = {}, digest[32];
    double start = Now();
    // Only the time matters here; the digest is not used. This is a single run, not the best of
    // several.
    Pbkdf2Sha256("password", 8, salt, sizeof salt, DefaultPasswordIterations, digest, sizeof digest);
    std::printf("PBKDF2-HMAC-SHA256, %u rounds: %.0f ms\n", DefaultPasswordIterations, Now() - start);
    DeleteFileA(account.c_str());
    DeleteFileA((folder + "BENCHI.CKB").c_str());
    DeleteFileA(raw.c_str());
    // RemoveDirectory removes only an empty folder, so the files are deleted first.
    RemoveDirectoryA(folder.c_str());
    TestLedger().ClearRegister();
    return 0;
}
