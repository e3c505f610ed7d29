// Open, every grid key and save at 1,000 / 100,000 / 1,000,000 transactions
// under Wine, in the real main window.  Each figure stands beside a yardstick
// measured in the same run: for the open, reading the file from the page
// cache and touching as much fresh memory as the register's nodes; for the
// save, writing the same bytes from an image of the file in memory, flushing
// and renaming (and, for comparison, the write alone from one hot piece).
// Each key's cost at 1M is set against its cost at 1k, measured before and
// again after the larger sizes; and each press's cell changes are replayed in
// plain edit controls, the floor the platform sets for those texts.
// Goals: open 100k under 40 ms; every key within 1.5x between 1M and 1k;
// Down at row 18 at 100k under 16 ms; save within 1.2x of its yardstick.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/description_index.h"
#include "core/register.h"
#include "register_view/account_entry_state.h"
#include "register_view/edit_grid.h"
#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "storage/account_data.h"
#include "storage/account_file.h"
#include "storage/acct_info.h"
#include "win/support/dialog_answerer.h"
#include "workflows/account_workflows.h"
#include "bench/win/bench_support.h"
#include "bench/win/cell_text_floor.h"
#include "register_view/save_account.h"
#include "register_view/load_account.h"
#include "win/support/test_window.h"

namespace {

// The message boxes answered, to say why an open failed.
const DialogAnswerer* answers_ = nullptr;

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void Repaint() { RedrawWindow(g_hWndMain, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
// In date order, a new date every 50 transactions and checks numbered 1-50
// within each: a page of the grid changes the same cells at every size.  The
// first tenth is reconciled, so View > Current starts past them as a
// long-kept account does.
std::string WriteAccount(const std::string& path, size_t count) {
    std::vector<char> bytes(sizeof(ACCOUNTDATA) + count * sizeof(TransRecord), 0);
    ACCOUNTDATA header;
    std::memset(&header, 0, sizeof header);
    header.fileMarker = AccountFileMarker;
    std::strcpy(header.accountName, "Bench");
    std::memcpy(bytes.data(), &header, sizeof header);
    for (size_t i = 0; i < count; ++i) {
        TransRecord r;
        std::memset(&r, 0, sizeof r);
        size_t day = i / 50;                            // 20,000 days at 1M
        int year = 1980 + static_cast<int>(day / 336);  // the loader refuses years before 1980
        int dayOfYear = static_cast<int>(day % 336);    // 12 months of 28 days
        std::snprintf(r.dateKey, sizeof r.dateKey, "%04d%02d%02d", year, dayOfYear / 28 + 1, dayOfYear % 28 + 1);
        r.year = static_cast<uint16_t>(year);
        static const int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
        int month = dayOfYear / 28;
        bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        r.dayOfYear = static_cast<uint16_t>(before[month] + (leap && month > 1) + dayOfYear % 28 + 1);
        std::snprintf(r.number, sizeof r.number, "%d", static_cast<int>(i % 50 + 1));
        r.numberValue = static_cast<uint16_t>(i % 50 + 1);
        std::snprintf(r.description, sizeof r.description, "Transaction %zu", i);
        if (i < count / 10) r.reconciled[0] = 'R';
        // Every three transactions net zero: the balances stay in the display range.
        if (i % 3 == 0) r.deposit = 2.50;
        else r.payment = 1.25;
        std::memcpy(bytes.data() + sizeof header + i * sizeof r, &r, sizeof r);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The open's yardstick: the file read from the page cache into fresh memory,
// and as much fresh memory again touched as the nodes take beyond the bytes read.
double ReadAndTouchYardstick(const std::string& path, size_t count) {
    double start = Now();
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD size = GetFileSize(h, nullptr);
    char* data = static_cast<char*>(VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    DWORD got = 0;
    ReadFile(h, data, size, &got, nullptr);
    CloseHandle(h);
    size_t nodeBytes = count * sizeof(TransNode);
    char* nodes = static_cast<char*>(VirtualAlloc(nullptr, nodeBytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    for (size_t i = 0; i < nodeBytes; i += 4096) nodes[i] = data[i % (got ? got : 1)];
    double elapsed = Now() - start;
    VirtualFree(data, 0, MEM_RELEASE);
    VirtualFree(nodes, 0, MEM_RELEASE);
    return elapsed;
}

// The save's yardstick: the same bytes, from an image of the file in memory,
// written in 1 MB pieces into a fresh file, flushed, closed and renamed over
// the target.
double WriteFlushRenameYardstick(const std::string& target, const std::vector<char>& image) {
    constexpr size_t Piece = 1 << 20;
    std::string temp = target + ".tmp";
    double start = Now();
    HANDLE h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    for (size_t at = 0; at < image.size(); at += Piece) {
        DWORD n = static_cast<DWORD>(std::min(Piece, image.size() - at)), written = 0;
        WriteFile(h, image.data() + at, n, &written, nullptr);
    }
    FlushFileBuffers(h);
    CloseHandle(h);
    MoveFileExA(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return Now() - start;
}

std::vector<char> FileImage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The plain edit controls that replay each key's cell changes.
CellTextFloor* floor_ = nullptr;

// A key press: the program's time, and the floor for the same cell changes.
struct Press {
    double handled, floor;
};

// A key as the keyboard delivers it to the focused cell; the time up to the
// handler's return (the repaint after it is not counted).
Press PressKey(WPARAM key) {
    CellTexts before = ShownCellTexts();
    double start = Now();
    SendMessageA(GetFocus(), WM_KEYDOWN, key, 1);
    if (key == VK_TAB) SendMessageA(GetFocus(), WM_CHAR, '\t', 1);
    if (key == VK_RETURN) SendMessageA(GetFocus(), WM_CHAR, '\r', 1);
    SendMessageA(GetFocus(), WM_KEYUP, key, 0xC0000001);
    double elapsed = Now() - start;
    Pump();
    Repaint();
    return {elapsed, floor_->Change(before, ShownCellTexts())};
}

void ShowPage(int top, int row, int field) {
    TestRows().topIndex = top;
    TestRows().SetTop(TestRows().topIndex);
    TestGrid().FillRows(TestRows().topNode);
    TestGrid().FocusCell(row, field);
    Pump();
    Repaint();
}

struct KeyFigures {
    const char* name;
    double median, best;
    double floor;  // median of the floor of each press
    double own;    // median of each press's time above its floor
};

KeyFigures Figures(const char* name, const std::vector<Press>& presses) {
    std::vector<double> handled, floor, own;
    for (const Press& p : presses) {
        handled.push_back(p.handled);
        floor.push_back(p.floor);
        own.push_back(p.handled - p.floor);
    }
    return {name, Median(handled), Best(handled), Median(floor), Median(own)};
}

constexpr int Rounds = 25;

std::vector<KeyFigures> MeasureKeys() {
    std::vector<KeyFigures> keys;
    int visible = TestLedger().visibleCount;
    std::vector<Press> t;

    ShowPage(visible - 18 - Rounds - 2, TestGrid().LastRow(), DATE_FLD);
    for (int i = 0; i < Rounds; ++i) t.push_back(PressKey(VK_DOWN));
    keys.push_back(Figures("Down at row 18 (scrolls)", t));
    t.clear();

    ShowPage(visible - 40, 9, DATE_FLD);
    for (int i = 0; i < Rounds; ++i) {
        TestGrid().FocusCell(9, DATE_FLD);
        t.push_back(PressKey(i % 2 ? VK_UP : VK_DOWN));
    }
    keys.push_back(Figures("Up / Down within the page", t));
    t.clear();

    ShowPage(visible - 19 - 2, 0, DATE_FLD);
    for (int i = 0; i < Rounds; ++i) t.push_back(PressKey(VK_UP));
    keys.push_back(Figures("Up at row 0 (scrolls)", t));
    t.clear();

    ShowPage(visible - 18 * (Rounds + 3), 9, DATE_FLD);
    for (int i = 0; i < Rounds; ++i) t.push_back(PressKey(VK_NEXT));
    keys.push_back(Figures("Page Down", t));
    t.clear();

    ShowPage(visible - 19 - 2, 9, DATE_FLD);
    for (int i = 0; i < Rounds; ++i) t.push_back(PressKey(VK_PRIOR));
    keys.push_back(Figures("Page Up", t));
    t.clear();

    ShowPage(visible - 40, 9, DATE_FLD);
    for (int i = 0; i < Rounds; ++i) t.push_back(PressKey(VK_TAB));
    keys.push_back(Figures("Tab (nothing changed)", t));
    t.clear();

    ShowPage(visible - 40, 5, DATE_FLD);
    for (int i = 0; i < Rounds; ++i) t.push_back(PressKey(VK_RETURN));
    keys.push_back(Figures("Enter (nothing changed)", t));
    t.clear();

    // Last: it leaves the register modified.
    ShowPage(visible - 40, 9, DATE_FLD);
    for (int i = 0; i < Rounds; ++i) {
        TestGrid().FocusCell(9, PAYMENT_FLD);
        const char* typed = (i % 2) ? "12.34" : "56.78";
        for (const char* c = typed; *c; ++c) SendMessageA(GetFocus(), WM_CHAR, *c, 1);
        t.push_back(PressKey(VK_TAB));
    }
    keys.push_back(Figures("amount committed (Tab)", t));
    return keys;
}

// The first character typed into a Description cell after an open, which
// builds the completion index, and the next one.  The cell gets its text
// back and the account is opened again, as unchanged as it was.
void MeasureDescriptionKeystrokes(double& first, double& next) {
    OpenAccount(TestState(), OpenFor(TestAccount().path));
    Pump();
    ShowPage(TestLedger().visibleCount - 40, 9, DESCRIPTION_FLD);
    HWND cell = GetFocus();
    char original[FieldTextSize] = {};
    GetWindowTextA(cell, original, sizeof original);
    SendMessageA(cell, EM_SETSEL, 0, -1);
    bool waited = TestAccount().descriptions.BuildPending();
    double start = Now();
    SendMessageA(cell, WM_CHAR, 'T', 1);
    first = Now() - start;
    start = Now();
    SendMessageA(cell, WM_CHAR, 'r', 1);
    next = Now() - start;
    char shown[FieldTextSize] = {};
    GetWindowTextA(cell, shown, sizeof shown);
    if (!waited || TestAccount().descriptions.BuildPending() || std::strncmp(shown, "Transaction ", 12) != 0) {
        std::printf("open_keys_bench: the first keystroke did not build the index (shown '%s')\n", shown);
        std::exit(1);
    }
    SetWindowTextA(cell, original);
    TestLedger().DiscardChanges();
    OpenAccount(TestState(), OpenFor(TestAccount().path));
    Pump();
}

// An account of count transactions written, opened, and its keys measured.
std::vector<KeyFigures> MeasureKeysAt(const std::string& path, size_t count) {
    WriteAccount(path, count);
    OpenAccount(TestState(), OpenFor(path));
    Pump();
    Repaint();
    if (TestLedger().Count() != count) {
        std::printf("open_keys_bench: the account did not open again (%zu of %zu)\n", TestLedger().Count(), count);
        std::exit(1);
    }
    std::vector<KeyFigures> keys = MeasureKeys();
    TestLedger().DiscardChanges();
    return keys;
}

struct SizeFigures {
    size_t count;
    double yardstickOpen, openFirst, openAgain;
    double load, recalc, setTop, fill, closeStep, entryState;
    double firstKeystroke, nextKeystroke;
    std::vector<KeyFigures> keys;
    double save, yardstickSave, yardstickPiece;
    double pairedRatio;  // median of each save over the yardstick run beside it
};

SizeFigures MeasureSize(const std::string& path, size_t count) {
    SizeFigures f{};
    f.count = count;
    WriteAccount(path, count);
    std::vector<double> yard;
    for (int i = 0; i < 5; ++i) yard.push_back(ReadAndTouchYardstick(path, count));
    f.yardstickOpen = Best(yard);

    // Open Account as the menu runs it, the first time at this size and again.
    std::vector<double> opens;
    for (int i = 0; i < 6; ++i) {
        double start = Now();
        OpenAccount(TestState(), OpenFor(path));
        opens.push_back(Now() - start);
        Pump();
        Repaint();
        if (!TestLedger().accountOpen || TestLedger().Count() != count) {
            std::printf("open_keys_bench: the account did not open (%zu of %zu)\n", TestLedger().Count(), count);
            for (const std::string& text : answers_->Texts()) std::printf("  box: %s\n", text.c_str());
            std::exit(1);
        }
    }
    f.openFirst = opens[0];
    f.openAgain = Best(std::vector<double>(opens.begin() + 1, opens.end()));

    // The steps of an open, each on its own.
    std::vector<double> close, load, recalc, top, fill, entry;
    for (int i = 0; i < 5; ++i) {
        double t0 = Now();
        CloseAccount(TestState());
        double t1 = Now();
        LoadAccountFile(path.c_str(), TestAccount());
        double t2 = Now();
        TestLedger().currentView = true;
        TestLedger().Recalculate();
        double t3 = Now();
        TestRows().ScrollToEnd();
        TestRows().SetTop(TestRows().topIndex);
        double t4 = Now();
        TestGrid().FillRows(TestRows().topNode);
        TestGrid().FocusCell(TestRows().lastFilledRow, -1);
        TestLedger().accountOpen = true;
        TestGrid().UpdateScrollBar();
        double t5 = Now();
        EntryStateAccountOpened(TestAccount());
        entry.push_back(Now() - t5);
        close.push_back(t1 - t0);
        load.push_back(t2 - t1);
        recalc.push_back(t3 - t2);
        top.push_back(t4 - t3);
        fill.push_back(t5 - t4);
        Pump();
        Repaint();
    }
    f.closeStep = Best(close);
    f.load = Best(load);
    f.recalc = Best(recalc);
    f.setTop = Best(top);
    f.fill = Best(fill);
    f.entryState = Best(entry);

    f.keys = MeasureKeys();
    MeasureDescriptionKeystrokes(f.firstKeystroke, f.nextKeystroke);

    std::vector<double> save, yardSave, yardPiece;
    TestLedger().MarkModified();
    TestSave();
    // In use, saves come seconds apart (a row is typed between them), by
    // when the side file written by the first one has settled and is
    // checked by its attributes alone.
    static bool settled = false;
    if (!settled) Sleep(3500);
    settled = true;
    std::vector<char> image = FileImage(path);
    std::string other = path + ".yard";
    int saves = count <= 1000 ? 61 : count >= 1000000 ? 9 : 41;
    for (int i = 0; i < saves; ++i) {
        // In turn first and second: whichever runs second may meet the
        // write-back of the first.
        if (i % 2) yardSave.push_back(WriteFlushRenameYardstick(other, image));
        TestLedger().MarkModified();
        double start = Now();
        TestSave();
        save.push_back(Now() - start);
        if (i % 2 == 0) yardSave.push_back(WriteFlushRenameYardstick(other, image));
        yardPiece.push_back(RawWriteAndReplace(other, image.size()));
    }
    f.save = Best(save);
    std::vector<double> ratios;
    for (size_t i = 0; i < save.size(); ++i) ratios.push_back(save[i] / yardSave[i]);
    f.pairedRatio = Median(ratios);
    f.yardstickSave = Best(yardSave);
    f.yardstickPiece = Best(yardPiece);
    DeleteFileA(other.c_str());
    TestLedger().DiscardChanges();
    return f;
}

}  // namespace

int main() {
    UsePrivateDesktop();
    DialogAnswerer answers;
    answers_ = &answers;
    FirstPaintPending = false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterMainClass(instance);
    if (!CreateMainWindow(instance, SW_SHOWNORMAL)) {
        std::printf("open_keys_bench: the main window could not be created\n");
        return 1;
    }
    ShowWindow(g_hWndMain, SW_SHOWNORMAL);
    Pump();

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "tillory_keys_bench\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string path = folder + "BENCH.CKB";

    CellTextFloor floor;
    floor_ = &floor;
    std::vector<SizeFigures> all;
    for (size_t count : {size_t(1000), size_t(100000), size_t(1000000)}) all.push_back(MeasureSize(path, count));
    // The keys at 1k once more, after 1M: the ratio compares 1M with the mean
    // of both, so a machine that slows down or speeds up during the run does
    // not pass for a cost of size.
    std::vector<KeyFigures> againAt1k = MeasureKeysAt(path, 1000);
    CloseAccount(TestState());

    std::printf("open (ms of program time)      %12s %12s %12s\n", "1k", "100k", "1M");
    auto row = [&](const char* name, double SizeFigures::*member) {
        std::printf("  %-28s", name);
        for (const SizeFigures& f : all) std::printf(" %12.2f", f.*member);
        std::printf("\n");
    };
    row("Open Account, first", &SizeFigures::openFirst);
    row("Open Account, again (best)", &SizeFigures::openAgain);
    row("yardstick read+touch", &SizeFigures::yardstickOpen);
    std::printf("  %-28s", "open again / yardstick");
    for (const SizeFigures& f : all) std::printf(" %12.2f", f.openAgain / f.yardstickOpen);
    std::printf("\n");
    row("step: close the open account", &SizeFigures::closeStep);
    row("step: LoadAccountFile", &SizeFigures::load);
    row("step: Recalculate", &SizeFigures::recalc);
    row("step: SetTop to the last page", &SizeFigures::setTop);
    row("step: grid fill + scroll bar", &SizeFigures::fill);
    row("step: description index", &SizeFigures::entryState);
    std::printf("completion (ms, handled)       %12s %12s %12s\n", "1k", "100k", "1M");
    row("first Description keystroke", &SizeFigures::firstKeystroke);
    row("  (the next keystroke)", &SizeFigures::nextKeystroke);

    // The best of the presses says what a key costs when nothing else runs;
    // the median, what it costs on this machine as it is.
    for (double KeyFigures::*figure : {&KeyFigures::median, &KeyFigures::best}) {
        std::printf("keys (%s ms, handled)%*s %12s %12s %12s %12s %10s\n",
                    figure == &KeyFigures::median ? "median" : "best", figure == &KeyFigures::median ? 8 : 10, "",
                    "1k", "100k", "1M", "1k again", "1M/1k");
        for (size_t k = 0; k < all[0].keys.size(); ++k) {
            std::printf("  %-28s", all[0].keys[k].name);
            for (const SizeFigures& f : all) std::printf(" %12.2f", f.keys[k].*figure);
            double at1k = (all[0].keys[k].*figure + againAt1k[k].*figure) / 2;
            std::printf(" %12.2f %10.2f\n", againAt1k[k].*figure, all[2].keys[k].*figure / at1k);
        }
    }
    // Each press's cell changes replayed in plain edit controls: what the
    // platform takes for those texts, and what the key took beyond it.
    std::printf("keys: floor and own part (median ms)   %12s %12s %12s\n", "1k", "100k", "1M");
    for (size_t k = 0; k < all[0].keys.size(); ++k) {
        std::printf("  %-28s\n", all[0].keys[k].name);
        std::printf("    %-26s", "floor: the same cell texts");
        for (const SizeFigures& f : all) std::printf(" %12.2f", f.keys[k].floor);
        std::printf("\n    %-26s", "own: handled - floor");
        for (const SizeFigures& f : all) std::printf(" %12.2f", f.keys[k].own);
        std::printf("\n");
    }

    std::printf("save (best ms)                 %12s %12s %12s\n", "1k", "100k", "1M");
    row("SaveAccount", &SizeFigures::save);
    row("yardstick: the file image", &SizeFigures::yardstickSave);
    row("  (one hot 1 MB piece)", &SizeFigures::yardstickPiece);
    std::printf("  %-28s", "save / yardstick");
    for (const SizeFigures& f : all) std::printf(" %12.2f", f.save / f.yardstickSave);
    // Each save beside its own yardstick: a machine that changes pace during
    // the run moves both.
    std::printf("\n  %-28s", "  (median of the pairs)");
    for (const SizeFigures& f : all) std::printf(" %12.2f", f.pairedRatio);
    std::printf("\n  %-28s", "  (save / one piece)");
    for (const SizeFigures& f : all) std::printf(" %12.2f", f.save / f.yardstickPiece);
    std::printf("\n");
    std::printf("message boxes: %zu\n", answers.Boxes().size());
    std::vector<std::string> texts = answers.Texts();
    for (size_t i = 0; i < texts.size() && i < 3; ++i) std::printf("  box: %s\n", texts[i].c_str());

    DeleteFileA(path.c_str());
    DeleteFileA((folder + "BENCHI.CKB").c_str());
    RemoveDirectoryA(folder.c_str());
    return 0;
}
