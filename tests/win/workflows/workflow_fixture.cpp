/*
 * Gives the workflow tests one real main window over a temporary program folder, and resets both
 * between tests. The first SetUp makes the folder, paths, options and window; later ones find
 * g_hWndMain set and only close the account, empty the data folder and clear options that could
 * carry over. Tests then write account files as raw header and record bytes, drive the program,
 * and read back files, titles and controls. Dialogs are answered by handlers built at the end,
 * which TearDown checks were all used.
 */
#include "workflow_fixture.h"

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "core/dates.h"
#include "core/register.h"
#include "storage/app_paths.h"
#include "storage/folders.h"
#include "shell/main_window.h"
#include "storage/options_file.h"
#include "storage/password_verifier.h"
#include "win/support/message_pump.h"
#include "win/support/remove_tree.h"
#include "workflows/account_workflows.h"
#include "workflows/options_commands.h"
#include "win/support/test_window.h"

namespace {
std::string g_baseFolder;

// The process id keeps test programs running at the same time in separate folders. The result has
// no closing backslash, which is why the subfolder names bring their own.
std::string MakeBaseFolder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    std::string base = std::string(temp) + "tillory_workflows_" + std::to_string(GetCurrentProcessId());
    // Wine gives process ids again in later runs: an earlier run's accounts,
    // backups and options must not be this run's start.
    RemoveTree(base);
    CreateDirectoryA(base.c_str(), nullptr);
    CreateDirectoryA((base + "\\CKdata").c_str(), nullptr);
    CreateDirectoryA((base + "\\CKoptions").c_str(), nullptr);
    return base;
}

// folder must end in a backslash, because the search pattern and the file names are appended
// directly. Subfolders stay.
void EmptyFolder(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            std::string path = folder + found.cFileName;
            // DeleteFileA refuses a read-only file, so the attribute is cleared first.
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

CalendarDay FixedToday() { return {2026, 12, 21}; }

void EnsureMainWindow() {
    if (g_hWndMain) return;
    g_baseFolder = MakeBaseFolder();
    ASSERT_TRUE(SetUpPaths(g_baseFolder));
    LoadOptions(OptionsFilePath, DataFolderPath.c_str());
    FirstPaintPending = false;  // the tests run the start-up choice themselves
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterMainClass(instance);
    ASSERT_NE(CreateMainWindow(instance, SW_SHOWNORMAL), nullptr) << "error " << GetLastError();
}

// The test window lives for the whole program.
bool IsCloseOfTheMainWindow(const MSG& msg) { return msg.message == WM_CLOSE && msg.hwnd == g_hWndMain; }

void Pump() { PumpMessages(IsCloseOfTheMainWindow); }
}  // namespace

// The account is closed before its folder is emptied, so no test deletes files under an account
// the previous one left open.
void WorkflowTest::SetUp() {
    EnsureMainWindow();
    SetTodaySource(FixedToday);
    g_Date.SetFormat(0);
    CloseAccount(TestState());
    EmptyFolder(DataFolderPath);
    CopyToBuffer(TestAccount().path, "new");
    OptionsRecord& options = OptionsData();
    // The options live as long as the process: without this, one test's recent files and password
    // would reach the next.
    std::memset(options.mostRecent, 0, sizeof options.mostRecent);
    std::memset(&options.passwordVerifier, 0, sizeof options.passwordVerifier);
    Pump();
}

// The boxes shown are listed only for a test that has already failed, to help explain it; the two
// dialog counts are checked for each test.
void WorkflowTest::TearDown() {
    if (HasFailure())
        for (const auto& box : answers.Boxes()) ADD_FAILURE() << "box [" << box.caption << "] " << box.text;
    EXPECT_EQ(answers.PendingDialogHandlers(), 0u) << "a dialog the test expected was not shown";
    EXPECT_EQ(answers.UnexpectedDialogs(), 0) << "a dialog nobody expected was shown";
    // Called for its side effect: it takes a waiting WM_CLOSE off the queue, so the request cannot
    // reach the window the later tests share.
    QuitWasRequested();
    Pump();
}

std::string WorkflowTest::DataPath(const std::string& fileName) { return DataFolderPath + fileName; }

ACCOUNTDATA WorkflowTest::MakeHeader(const char* name) {
    ACCOUNTDATA header;
    std::memset(&header, 0, sizeof header);
    header.fileMarker = AccountFileMarker;
    // At most AccountNameSize - 1 characters are copied, so a longer name is cut and the zeroed
    // last byte still ends it.
    std::strncpy(header.accountName, name, AccountNameSize - 1);
    header.statementBalance = 100.0;
    std::memcpy(header.statementDateKey, "20261201", 8);
    header.statementYear = 2026;
    // Must agree with the date key, counting 1 January as 1: the eleven months before December
    // 2026 have 334 days, so 1 December is 335.
    header.statementDayOfYear = 335;
    return header;
}

void WorkflowTest::WriteAccount(const std::string& fileName, const char* name,
                                const std::vector<TestTransaction>& transactions) {
    ACCOUNTDATA header = MakeHeader(name);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (const auto& t : transactions) {
        TransRecord record;
        std::memset(&record, 0, sizeof record);
        if (t.reconciled) record.reconciled[0] = 'R';
        std::memcpy(record.dateKey, t.dateKey, 8);
        // Built from the key's first four digits: "20261201" gives 2000 + 0 + 20 + 6 = 2026. The
        // key must therefore have at least eight characters, all four of these being digits.
        record.year = (uint16_t)((t.dateKey[0] - '0') * 1000 + (t.dateKey[1] - '0') * 100 +
                                 (t.dateKey[2] - '0') * 10 + (t.dateKey[3] - '0'));
        record.dayOfYear = 1;
        // A null description is written as an empty one. strncpy adds no zero when the text has 88
        // characters or more.
        std::strncpy(record.description, t.description ? t.description : "", 88);
        record.payment = t.payment;
        record.deposit = t.deposit;
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    WriteRaw(fileName, bytes);
}

// Binary mode keeps a 0x0A byte in a record from growing into a CR LF pair; an existing file is
// replaced.
void WorkflowTest::WriteRaw(const std::string& fileName, const std::string& bytes) {
    std::ofstream out(DataPath(fileName), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
}

// A file that cannot be opened gives an empty string, just as an empty file does; Exists tells the
// two apart.
std::string WorkflowTest::ReadRaw(const std::string& fileName) {
    std::ifstream in(DataPath(fileName), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WorkflowTest::Exists(const std::string& fileName) {
    return GetFileAttributesA(DataPath(fileName).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string WorkflowTest::WindowTitle() {
    char title[512] = {};
    GetWindowTextA(g_hWndMain, title, sizeof title);
    return title;
}

// id must lie between 1130 and 1264, as nothing checks the index: OpeningTotalId, 1263, reads
// entry 133.
std::string WorkflowTest::ControlText(int id) {
    char text[256] = {};
    GetWindowTextA(ControlHandles[id - GridControlBaseId], text, sizeof text);
    return text;
}

void WorkflowTest::OpenFile(const std::string& fileName) {
    OpenAccount(TestState(), OpenFor(DataPath(fileName).c_str()));
}

bool WorkflowTest::QuitWasRequested() {
    MSG msg;
    return PeekMessageA(&msg, g_hWndMain, WM_CLOSE, WM_CLOSE, PM_REMOVE) != 0;
}

void WorkflowTest::SetPassword(const char* text) {
    SetPasswordIterationsForNewVerifiers(1000);  // the check is the same, only quicker
    SetPasswordVerifier(text);
}

namespace {
// Handlers waiting for their timer, one for each dialog; a second for the same dialog replaces the
// first.
std::map<HWND, std::function<void(HWND)>> g_laterHandlers;

void CALLBACK RunLater(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    // A window timer repeats until killed, and the handler may run a modal loop of its own in
    // which it would fire again.
    KillTimer(dialog, timer);
    auto found = g_laterHandlers.find(dialog);
    if (found == g_laterHandlers.end()) return;
    // The handler is moved out and its entry erased before it runs, since it may open another
    // dialog that adds to this map.
    auto handler = std::move(found->second);
    g_laterHandlers.erase(found);
    handler(dialog);
}
}  // namespace

// The returned function only stores the handler and starts a timer. WM_TIMER is delivered through
// a message loop, so the handler waits until the dialog's loop runs.
std::function<void(HWND)> OnceActive(std::function<void(HWND)> handler) {
    return [handler](HWND dialog) {
        g_laterHandlers[dialog] = handler;
        SetTimer(dialog, 1, 1, RunLater);
    };
}

std::function<void(HWND)> ClickButton(int id) {
    return [id](HWND dialog) { DialogAnswerer::Click(dialog, id); };
}

// The text is captured by value, so the handler can run long after the caller's string is gone.
std::function<void(HWND)> TypeAndClick(int editId, const std::string& text, int id) {
    return [editId, text, id](HWND dialog) {
        SetDlgItemTextA(dialog, editId, text.c_str());
        DialogAnswerer::Click(dialog, id);
    };
}
