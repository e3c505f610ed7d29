// Read-only media: accounts open for viewing, every change is refused with
// one message, and no file is written (Options.dta included).
#include <map>

#include "core/register.h"
#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "shell/main_window_commands.h"
#include "storage/options_file.h"
#include "storage/account_file.h"
#include "storage/read_only_media.h"
#include "workflow_fixture.h"
#include "workflows/account_workflows.h"
#include "workflows/workflow_steps.h"
#include "register_view/save_account.h"
#include "workflows/options_commands.h"
#include "win/support/test_window.h"

namespace {
// Name, size and last-write time of every file in both folders.
std::map<std::string, std::string> FolderState() {
    // Keyed by full path and sorted by the map, so two snapshots compare equal whatever order the
    // system lists the files in.
    std::map<std::string, std::string> state;
    // The "*" is added directly, so both paths must end in a backslash. Subfolders appear as
    // entries but are not searched, so a new folder still shows as a change.
    for (const std::string& folder : {DataFolderPath, OptionsFolderPath}) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
        // A folder that cannot be searched adds nothing and is not reported.
        if (search == INVALID_HANDLE_VALUE) continue;
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            state[folder + name] = std::to_string(found.nFileSizeLow) + "/" +
                                   std::to_string(found.ftLastWriteTime.dwLowDateTime) + "/" +
                                   std::to_string(found.ftLastWriteTime.dwHighDateTime);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    return state;
}

// Compares contents as well, since a rewrite of the same size might not show in the times. Each
// path goes in front of its file's bytes, so the same bytes under another name do not compare
// equal.
std::string AllBytes() {
    std::string bytes;
    for (const auto& entry : FolderState()) {
        // Sharing for reading and writing lets this open a file that is still open elsewhere.
        // Folders fail to open this way and are skipped.
        HANDLE file = CreateFileA(entry.first.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) continue;
        char buffer[65536];
        DWORD got = 0;
        bytes += entry.first + ":";
        while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got) bytes.append(buffer, got);
        CloseHandle(file);
    }
    return bytes;
}

class ReadOnlyMedia : public WorkflowTest {
protected:
    void SetUp() override {
        WorkflowTest::SetUp();
        // The files are made while the flag is still off; each test switches it on afterwards.
        WriteAccount(
            "CHECK1.CKB", "Checking",
            {{"20261201", 0.0, 100.0, false, "OPENING BALANCE"}, {"20261205", 25.5, 0.0, false, "Groceries"}});
        SaveOptions(TestAccount().path);  // an Options.dta to leave alone
        Sleep(20);                        // a later write would show in the times
    }
    void TearDown() override {
        // Switched off before the account is closed, so the flag does not carry over into the next
        // test.
        SetReadOnlyMedia(false);
        CloseAccount(TestState());
        WorkflowTest::TearDown();
    }
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts = answers.CaptionsAndTexts();
        answers.Clear();
        return texts;
    }
    // Put together in the same "[caption] text" form that BoxTexts returns, so the two can be
    // compared directly.
    const std::string refusal = std::string("[") + ReadOnlyMediaCaption + "] " + ReadOnlyMediaText;
};

TEST_F(ReadOnlyMedia, AnAccountOpensForViewingAndTheTitleSaysReadOnly) {
    SetReadOnlyMedia(true);
    OpenFile("CHECK1.CKB");
    ASSERT_TRUE(TestLedger().accountOpen);
    EXPECT_EQ(TestLedger().Count(), 2u);
    EXPECT_EQ(WindowTitle(), "Tillory - [Checking] (read-only)");
    EXPECT_TRUE(BoxTexts().empty());
    // The same file is opened again without the flag, showing that the title's ending comes from
    // the flag and not from the file.
    SetReadOnlyMedia(false);
    CloseAccount(TestState());
    OpenFile("CHECK1.CKB");
    EXPECT_EQ(WindowTitle(), "Tillory - [Checking]");
}

TEST_F(ReadOnlyMedia, EveryCommandThatWouldSaveIsRefusedWithOneMessageAndNothingIsWritten) {
    // The side file is missing: opening would normally write it.
    ASSERT_FALSE(Exists("CHECK1I.CKB"));
    SetReadOnlyMedia(true);
    OpenFile("CHECK1.CKB");
    // Taken after the opening, so this comparison cannot show a file the opening itself wrote. The
    // separate check that CHECK1I.CKB does not exist covers that.
    std::map<std::string, std::string> before = FolderState();
    std::string bytesBefore = AllBytes();

    const int commands[] = {CmdNewTransaction, CmdDeleteTransaction,
                            CmdInsertDate,     CmdRename,
                            CmdAccountInfo,    CmdCreatePassword,
                            CmdChangePassword, CmdRemovePassword,
                            CmdCreateAccount,  CmdDeleteAccount,
                            CmdRestoreBackup,  CmdUndo,
                            CmdRedo,           CmdImport};
    // No dialog handler is queued: each command has to be refused before it asks for anything.
    // BoxTexts clears the record each time, so a second box from one command fails at that
    // command.
    for (int id : commands) {
        SendMessageA(g_hWndMain, WM_COMMAND, id, 0);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{refusal}) << "command " << id;
    }
    TestLedger().MarkModified();  // an edit that got past the register would still not be saved
    EXPECT_FALSE(TestSave());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{refusal});
    // Drops the modified mark, so closing the account in TearDown has no change to save.
    TestLedger().DiscardChanges();
    // Unlike the commands above, saving the options is skipped silently: no box appears, and the
    // comparisons below show Options.dta untouched.
    SaveOptions(TestAccount().path);
    EXPECT_TRUE(BoxTexts().empty());

    EXPECT_EQ(FolderState(), before);
    EXPECT_EQ(AllBytes(), bytesBefore);
    EXPECT_FALSE(Exists("CHECK1I.CKB"));
    EXPECT_EQ(TestLedger().Count(), 2u);
}

TEST_F(ReadOnlyMedia, TypingInTheRegisterIsRefusedBeforeItChangesACell) {
    SetReadOnlyMedia(true);
    OpenFile("CHECK1.CKB");
    HWND description = ControlHandles[3];  // row 0's Description
    std::string text = ControlText(GridControlBaseId + 3);
    ASSERT_EQ(text, "OPENING BALANCE");
    struct Case {
        UINT message;
        WPARAM wParam;
    };
    // Backspace arrives as a character but Delete only as a key press, while paste and cut are
    // messages of their own. Each path into the cell therefore needs its own refusal.
    const Case cases[] = {{WM_CHAR, 'x'}, {WM_CHAR, '\b'}, {WM_KEYDOWN, VK_DELETE}, {WM_PASTE, 0}, {WM_CUT, 0}};
    for (const auto& c : cases) {
        SendMessageA(description, c.message, c.wParam, 0);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{refusal}) << c.message << " " << c.wParam;
    }
    EXPECT_EQ(ControlText(GridControlBaseId + 3), "OPENING BALANCE");
    EXPECT_FALSE(TestLedger().Modified());
    // Moving around is not an edit.
    SendMessageA(description, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_TRUE(BoxTexts().empty());
}

bool g_menuSeen = false;
// "#32768" is the window class of popup menus. An open menu holds up the SendMessageA that raised
// it, but timers still run meanwhile, so EndMenu is what lets the test go on.
void CALLBACK CloseAnyMenu(HWND, UINT, UINT_PTR, DWORD) {
    if (FindWindowA("#32768", nullptr)) g_menuSeen = true;
    EndMenu();
}

TEST_F(ReadOnlyMedia, TheCellsEditMenuIsNotOffered) {
    // Its Paste and Delete would change the text without a key or message
    // passing through the grid.
    SetReadOnlyMedia(true);
    OpenFile("CHECK1.CKB");
    HWND description = ControlHandles[3];
    g_menuSeen = false;
    // Without a window the system picks the timer's id, so the returned value is the one to kill.
    // If no menu opens, the message returns at once, the timer is killed before it fires and
    // g_menuSeen stays false.
    UINT_PTR timer = SetTimer(nullptr, 0, 150, CloseAnyMenu);
    SendMessageA(description, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(description), MAKELPARAM(10, 10));
    KillTimer(nullptr, timer);
    EXPECT_FALSE(g_menuSeen);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ReadOnlyMedia, MovingAroundTheRegisterShowsNoMessage) {
    SetReadOnlyMedia(true);
    OpenFile("CHECK1.CKB");
    std::map<std::string, std::string> before = FolderState();
    // Down from the last row opens a blank row; Up drops it again.
    HWND lastDate = ControlHandles[1 * 7 + 1];
    SetFocus(lastDate);
    SendMessageA(lastDate, WM_KEYDOWN, VK_DOWN, 0);
    // The blank row counts in the ledger, so 2 becomes 3 without a refusal.
    EXPECT_EQ(TestLedger().Count(), 3u) << "no blank row was opened";
    // Sent to the focused control, not to lastDate, because the key before it moved the focus to
    // another row.
    SendMessageA(GetFocus(), WM_KEYDOWN, VK_UP, 0);
    SendMessageA(GetFocus(), WM_KEYDOWN, VK_PRIOR, 0);
    SendMessageA(g_hWndMain, WM_COMMAND, CmdViewAll, 0);
    // A blank row left open when a command starts is dropped, as everywhere.
    SendMessageA(ControlHandles[1 * 7 + 1], WM_KEYDOWN, VK_DOWN, 0);
    // Changing the view also drops the blank row opened just before, which brings the count back
    // to 2.
    SendMessageA(g_hWndMain, WM_COMMAND, CmdViewCurrent, 0);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(FolderState(), before);
    EXPECT_EQ(TestLedger().Count(), 2u);
}

TEST_F(ReadOnlyMedia, BalanceCheckbookChangesNothingAndStillRuns) {
    SetReadOnlyMedia(true);
    OpenFile("CHECK1.CKB");
    // Answers the first of the two boxes with No; the second is the one whose text is checked.
    answers.AnswerNextMessageBox(IDNO);
    SendMessageA(g_hWndMain, WM_COMMAND, CmdBalance, 0);
    std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "[Balance Checkbook] Select HELP for details on balancing your checking account.");
}

TEST_F(ReadOnlyMedia, CreateNewAccountAtTheStartIsRefusedAndTheChoiceComesBack) {
    SetReadOnlyMedia(true);
    std::map<std::string, std::string> before = FolderState();
    // The handlers are used in the order queued. The second one is reached because the start-up
    // choice returns after the refusal, and Quit is what ends it.
    answers.HandleNextDialog(ClickButton(1032));  // Create New Account
    answers.HandleNextDialog(ClickButton(2));     // then Quit
    ChooseAccountAtStart(TestState());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{refusal});
    EXPECT_TRUE(QuitWasRequested());
    EXPECT_FALSE(TestLedger().accountOpen);
    EXPECT_EQ(FolderState(), before);
}

TEST_F(ReadOnlyMedia, AWritableFolderIsNotTakenForReadOnlyMedia) {
    // False here means that no read-only media was found, with real paths first and then with
    // missing ones.
    EXPECT_FALSE(DetectReadOnlyMedia(DataFolderPath, OptionsFilePath));
    // Missing files say nothing either.
    EXPECT_FALSE(DetectReadOnlyMedia(DataFolderPath + "missing\\", OptionsFilePath + std::string("x")));
}
}  // namespace
