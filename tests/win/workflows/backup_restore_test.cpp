// Daily backups on save, the ten-copy limit, a failed backup, the account
// lists beside the backup folder, and File > Restore from Backup.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/dates.h"
#include "core/register.h"
#include "portable/storage/log_capture.h"
#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "shell/main_window_commands.h"
#include "storage/account_backup.h"
#include "storage/account_file.h"
#include "storage/acct_info.h"
#include "workflow_fixture.h"
#include "workflows/account_list.h"
#include "workflows/account_workflows.h"
#include "workflows/restore_backup.h"
#include "register_view/save_account.h"
#include "win/support/test_window.h"

namespace {
constexpr int RestoreListId = 2400;

// The day the program takes for today, through TestDay. A test moves to another day by assigning
// it.
CalendarDay g_day = {2026, 12, 21};
CalendarDay TestDay() { return g_day; }

// The folder path is joined without a separator, so it must end in a backslash.
std::string BackupPath(const std::string& name) { return DataFolderPath + "Backup\\" + name; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of that name does not count as a file.
bool IsFile(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// RemoveDirectoryA works only on an empty folder, so the files go first. Calls that find nothing
// to remove fail without harm, which lets this run before and after each test.
void RemoveBackupFolder() {
    std::string folder = DataFolderPath + "Backup";
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string path = folder + "\\" + found.cFileName;
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        // An open search holds a handle on the folder, which would keep it from being removed.
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
    DeleteFileA(folder.c_str());  // a plain file some tests put in its way
}

// A failed assertion returns from this helper only, and the calling test goes on. An existing copy
// is overwritten, and CreateDirectoryA simply fails when the folder is already there.
void CopyInto(const std::string& from, const std::string& to) {
    CreateDirectoryA((DataFolderPath + "Backup").c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(from.c_str(), to.c_str(), FALSE)) << from << " -> " << to;
}

// Changes the first transaction's description in memory, as an edit would.
void EditFirstDescription(const char* text) {
    ASSERT_NE(TestLedger().head, nullptr);
    // strncpy fills the rest of the 88 bytes with zeros, so nothing of a longer old description
    // stays behind. The text must be shorter than 88 characters to end in a zero.
    std::strncpy(TestLedger().head->record.description, text, 88);
    // The record was changed directly, so the ledger has to be told that there is something to
    // save.
    TestLedger().MarkModified();
}

// LB_GETTEXT takes no buffer size, so each line must fit in 256 bytes with its terminator. A
// missing list box gives a count of 0 and so an empty result.
std::vector<std::string> Lines(HWND dialog, int id) {
    std::vector<std::string> lines;
    HWND box = GetDlgItem(dialog, id);
    int count = (int)SendMessageA(box, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        char text[256] = {};
        SendMessageA(box, LB_GETTEXT, i, (LPARAM)text);
        lines.push_back(text);
    }
    return lines;
}

// Runs the real save and restore commands on files in the test's data folder, with a clock the
// test controls. Each test starts and ends without a backup folder.
class Backups : public WorkflowTest {
protected:
    void SetUp() override {
        WorkflowTest::SetUp();
        RemoveBackupFolder();
        // The notice of a failed backup appears once per run of the program, and the tests share
        // one process, so it must be armed again for each of them.
        ResetBackupFailureNotice();
        // g_day outlives a test, so a day moved by the test before is set back here.
        g_day = {2026, 12, 21};
        SetTodaySource(TestDay);
    }
    void TearDown() override {
        // The account is closed while the base fixture's state is still in place.
        CloseAccount(TestState());
        RemoveBackupFolder();
        WorkflowTest::TearDown();
    }
    // Writes the account file anew and opens it with the first one to three transactions. The
    // ending balance tells the states apart: 100.00 with one, 74.50 with two, and 100.00 - 25.50 -
    // 10.00 = 64.50 with three.
    void OpenChecking(int transactions = 2) {
        std::vector<TestTransaction> list = {{"20261201", 0.0, 100.0, false, "OPENING BALANCE"},
                                             {"20261205", 25.5, 0.0, false, "Groceries"},
                                             {"20261207", 10.0, 0.0, false, "Bus"}};
        // Meant for counts up to 3; a larger one would append blank transactions.
        list.resize(transactions);
        WriteAccount("CHECK1.CKB", "Checking", list);
        OpenFile("CHECK1.CKB");
        ASSERT_TRUE(TestLedger().accountOpen);
    }
    // Restore from Backup: the copy in row of the list picked, and the
    // question answered with answer; restoreLines is the list as shown.
    void RestorePicking(int row, int answer) {
        // Cleared so that a dialog that never opens leaves an empty list and not the one from the
        // call before.
        restoreLines.clear();
        // Both answers are queued before the command is sent, because SendMessageA returns only
        // after the dialog and the question are closed.
        answers.HandleNextDialog(OnceActive([this, row](HWND dialog) {
            restoreLines = Lines(dialog, RestoreListId);
            SendDlgItemMessageA(dialog, RestoreListId, LB_SETCURSEL, row, 0);
            DialogAnswerer::Click(dialog, IDOK);
        }));
        answers.AnswerNextMessageBox(answer);
        SendMessageA(g_hWndMain, WM_COMMAND, CmdRestoreBackup, 0);
    }
    std::vector<std::string> restoreLines;
};

TEST_F(Backups, TheFirstSaveOfADayCopiesTheFileAboutToBeReplacedAndLaterSavesThatDayDoNot) {
    OpenChecking();
    // Read before the edit, since the copy must hold the file as it was on disk and not the state
    // being saved. The account has a second file, CHECK1I.CKB, which is copied along with it.
    std::string original = ReadRaw("CHECK1.CKB");
    std::string originalSide = ReadRaw("CHECK1I.CKB");
    ASSERT_FALSE(originalSide.empty());

    EditFirstDescription("First edit");
    ASSERT_TRUE(TestSave());
    EXPECT_EQ(ReadFile(BackupPath("CHECK1-2026-12-21.CKB")), original);
    EXPECT_EQ(ReadFile(BackupPath("CHECK1-2026-12-21I.CKB")), originalSide);
    std::string afterFirst = ReadRaw("CHECK1.CKB");
    EXPECT_NE(afterFirst, original);

    EditFirstDescription("Second edit");
    ASSERT_TRUE(TestSave());
    EXPECT_EQ(ReadFile(BackupPath("CHECK1-2026-12-21.CKB")), original) << "the second save of the day made a copy";
    EXPECT_NE(ReadRaw("CHECK1.CKB"), afterFirst);

    // The file now holds the second edit, which is what the first save of the 22nd is expected to
    // copy.
    std::string beforeNextDay = ReadRaw("CHECK1.CKB");
    g_day = {2026, 12, 22};
    EditFirstDescription("Next day");
    ASSERT_TRUE(TestSave());
    EXPECT_EQ(ReadFile(BackupPath("CHECK1-2026-12-22.CKB")), beforeNextDay);
    EXPECT_EQ(ReadFile(BackupPath("CHECK1-2026-12-21.CKB")), original);
    EXPECT_TRUE(answers.Boxes().empty());
}

TEST_F(Backups, TheTenNewestCopiesOfAnAccountAreKept) {
    OpenChecking();
    // Eleven older copies with their side files, and another account's copy.
    for (int day = 1; day <= 11; ++day) {
        char name[40], side[40];
        std::snprintf(name, sizeof name, "CHECK1-2026-11-%02d.CKB", day);
        std::snprintf(side, sizeof side, "CHECK1-2026-11-%02dI.CKB", day);
        CopyInto(DataPath("CHECK1.CKB"), BackupPath(name));
        CopyInto(DataPath("CHECK1I.CKB"), BackupPath(side));
    }
    // Older than all the others, so a limit counted over the whole folder would delete this one
    // first.
    CopyInto(DataPath("CHECK1.CKB"), BackupPath("SAMPLE-2026-01-01.CKB"));

    EditFirstDescription("Edit");
    // This save adds the copy of December 21 to the eleven of November, which makes twelve. The
    // two oldest, November 1 and 2, must go, so the list runs from 20261221 down to 20261103.
    ASSERT_TRUE(TestSave());
    std::vector<BackupEntry> kept = ListBackups(DataPath("CHECK1.CKB"));
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept.front().dayKey, "20261221");
    EXPECT_EQ(kept.back().dayKey, "20261103");
    for (const char* gone :
         {"CHECK1-2026-11-01.CKB", "CHECK1-2026-11-01I.CKB", "CHECK1-2026-11-02.CKB", "CHECK1-2026-11-02I.CKB"})
        EXPECT_FALSE(IsFile(BackupPath(gone))) << gone;
    // A side file is kept or deleted together with its copy.
    EXPECT_TRUE(IsFile(BackupPath("CHECK1-2026-11-03I.CKB")));
    EXPECT_TRUE(IsFile(BackupPath("SAMPLE-2026-01-01.CKB"))) << "another account's copies are its own";
}

TEST_F(Backups, ABackupThatCannotBeMadeNeverFailsTheSaveAndIsToldOncePerRun) {
    OpenChecking();
    // A file named Backup makes it impossible to create a folder of that name.
    WriteRaw("Backup", "a plain file where the folder belongs");
    LogCapture log;
    EditFirstDescription("Edit one");
    EXPECT_TRUE(TestSave());
    // On a new day the save tries to make a backup again. Both attempts fail and each writes a log
    // line, but only the first shows a message box.
    g_day = {2026, 12, 22};
    EditFirstDescription("Edit two");
    EXPECT_TRUE(TestSave());
    EXPECT_FALSE(TestLedger().Modified());
    EXPECT_NE(ReadRaw("CHECK1.CKB").find("Edit two"), std::string::npos);
    std::vector<std::string> expected = {std::string("[") + BackupFailedCaption + "] " + BackupFailedText};
    std::vector<std::string> shown = answers.CaptionsAndTexts();
    EXPECT_EQ(shown, expected);
    answers.Clear();
    std::vector<std::string> lines = log.Messages();
    ASSERT_EQ(lines.size(), 2u) << "one line per failed backup";
    // With a start position of 0, rfind can match only at the beginning, so this checks how the
    // line starts and leaves the rest of it open.
    EXPECT_EQ(lines[0].rfind("Backup: the folder " + DataFolderPath + "Backup\\ cannot be made", 0), 0u)
        << lines[0];
}

TEST_F(Backups, AccountListsAndCountsNeverSeeTheBackupFolder) {
    OpenChecking();
    EditFirstDescription("Edit");
    ASSERT_TRUE(TestSave());
    // Makes sure that a copy exists, or the counts below would prove nothing. It has the extension
    // of an account file, so a search that went into subfolders would find two.
    ASSERT_TRUE(IsFile(BackupPath("CHECK1-2026-12-21.CKB")));
    CloseAccount(TestState());
    EXPECT_EQ(CountAccountFiles(), 1);
    EXPECT_EQ(ExistingAccountFiles(), std::vector<std::string>{DataPath("CHECK1.CKB")});
    AccountList list(ListTitleDelete);
    BuildAccountList(list);
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].fileName, "CHECK1.CKB");
}

TEST_F(Backups, RestoreListsTheBackupsAndPutsTheChosenOneBackAfterBackingUpTheCurrentState) {
    OpenChecking(1);
    std::string yesterday = ReadRaw("CHECK1.CKB");
    // The state with one transaction becomes the copy of the 20th. The account is then written
    // again with three, and that state is also filed as the 19th, so the two rows differ in count
    // and balance.
    CopyInto(DataPath("CHECK1.CKB"), BackupPath("CHECK1-2026-12-20.CKB"));
    CloseAccount(TestState());
    OpenChecking(3);
    std::string current = ReadRaw("CHECK1.CKB");
    CopyInto(DataPath("CHECK1.CKB"), BackupPath("CHECK1-2026-12-19.CKB"));

    RestorePicking(0, IDYES);  // the newest: yesterday

    // Newest first, with the columns separated by tabs.
    EXPECT_EQ(restoreLines, (std::vector<std::string>{"2026-12-20\t1 transaction\tending balance 100.00",
                                                      "2026-12-19\t3 transactions\tending balance 64.50"}));
    EXPECT_EQ(ReadRaw("CHECK1.CKB"), yesterday);
    // No copy of today existed before, so this one can only come from the restore itself, made
    // before the file was replaced.
    EXPECT_EQ(ReadFile(BackupPath("CHECK1-2026-12-21.CKB")), current) << "the state before the restore is kept";
    EXPECT_TRUE(TestLedger().accountOpen);
    EXPECT_EQ(TestLedger().Count(), 1u);
    EXPECT_EQ(WindowTitle(), "Tillory - [Checking]");
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(
        answers.Boxes()[0].text,
        "Replace Checking (3 transactions, ending balance 64.50) with the copy of 2026-12-20 (1 transaction, "
        "ending balance 100.00)?\n\nThe account as it is now is kept as today's backup copy in "
        "CKdata\\Backup.");
    answers.Clear();
}

// Restoring is one step of the account's history: Undo puts back the account
// as it was before, saved, and Redo the copy again.
TEST_F(Backups, ARestoreIsUndoneAndRedoneAsOneStep) {
    OpenChecking(1);
    std::string yesterday = ReadRaw("CHECK1.CKB");
    CopyInto(DataPath("CHECK1.CKB"), BackupPath("CHECK1-2026-12-20.CKB"));
    CloseAccount(TestState());
    OpenChecking(3);
    std::string current = ReadRaw("CHECK1.CKB");
    RestorePicking(0, IDYES);
    ASSERT_EQ(TestLedger().Count(), 1u);
    char text[100] = {};
    // The menu names the step that Undo would take back, so the restore has to appear there as a
    // single entry.
    GetMenuStringA(GetMenu(g_hWndMain), UndoCommandId, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Undo Restore from Backup\tCtrl+Z");

    // The ledger and the file are both checked, because undoing a restore also writes the account
    // back to disk.
    SendMessageA(g_hWndMain, WM_COMMAND, UndoCommandId, 0);
    EXPECT_EQ(TestLedger().Count(), 3u);
    EXPECT_EQ(ReadRaw("CHECK1.CKB"), current);
    SendMessageA(g_hWndMain, WM_COMMAND, RedoCommandId, 0);
    EXPECT_EQ(TestLedger().Count(), 1u);
    EXPECT_EQ(ReadRaw("CHECK1.CKB"), yesterday);
    answers.Clear();
}

// Today's copy holds the account from before today's first save; putting an
// older copy back must say that the state of now takes its place, or the
// start of today would be in no file at all without a word.
TEST_F(Backups, RestoringAnOlderCopyAsksBeforeTodaysEarlierCopyIsReplaced) {
    OpenChecking(1);
    std::string older = ReadRaw("CHECK1.CKB");
    CopyInto(DataPath("CHECK1.CKB"), BackupPath("CHECK1-2026-12-20.CKB"));
    CloseAccount(TestState());
    OpenChecking(3);
    std::string startOfDay = ReadRaw("CHECK1.CKB");
    // After this save there are three states: the copy of the 20th has one transaction, today's
    // copy holds the start of the day, and the account file holds the mistake.
    EditFirstDescription("A mistake");
    ASSERT_TRUE(TestSave());
    ASSERT_EQ(ReadFile(BackupPath("CHECK1-2026-12-21.CKB")), startOfDay);
    std::string now = ReadRaw("CHECK1.CKB");

    // Today's copy is row 0, so the older one is row 1.
    RestorePicking(1, IDNO);  // 2026-12-20
    ASSERT_EQ(answers.Boxes().size(), 1u) << "no question before today's copy is replaced";
    EXPECT_EQ(answers.Boxes()[0].caption, "Restore from Backup");
    EXPECT_EQ(
        answers.Boxes()[0].text,
        "Replace Checking (3 transactions, ending balance 64.50) with the copy of 2026-12-20 (1 transaction, "
        "ending balance 100.00)?\n\nToday's backup copy holds this account as it was before its first save "
        "today; the account as it is now takes its place in CKdata\\Backup.");
    EXPECT_EQ(ReadRaw("CHECK1.CKB"), now) << "No restored all the same";
    // Answering No must leave today's copy as it was too, so it may be replaced only after the
    // question.
    EXPECT_EQ(ReadFile(BackupPath("CHECK1-2026-12-21.CKB")), startOfDay);
    answers.Clear();

    RestorePicking(1, IDYES);
    EXPECT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(ReadRaw("CHECK1.CKB"), older);
    // The state with the mistake has taken the place of the start of the day in today's copy.
    EXPECT_EQ(ReadFile(BackupPath("CHECK1-2026-12-21.CKB")), now);
    answers.Clear();

    // Today's own copy goes back with the plain question: both states stay in a file.
    RestorePicking(0, IDYES);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(
        answers.Boxes()[0].text,
        "Replace Checking (1 transaction, ending balance 100.00) with the copy of 2026-12-21 (3 transactions, "
        "ending balance 64.50)?\n\nThe account as it is now is kept as today's backup copy in "
        "CKdata\\Backup.");
    answers.Clear();
    // The two files have traded contents: the account has the edited state again and today's copy
    // has the older one. The chosen copy must therefore not be lost when the current state takes
    // over its name.
    EXPECT_EQ(ReadRaw("CHECK1.CKB"), now);
    EXPECT_EQ(ReadFile(BackupPath("CHECK1-2026-12-21.CKB")), older);
}

// A copy of today cut short holds no state worth a warning: the question is
// the plain one, and that copy is listed as damaged.
TEST_F(Backups, ACutShortCopyOfTodayIsListedAsDamagedAndNotWarnedAbout) {
    OpenChecking(1);
    std::string older = ReadRaw("CHECK1.CKB");
    CopyInto(DataPath("CHECK1.CKB"), BackupPath("CHECK1-2026-12-20.CKB"));
    CloseAccount(TestState());
    OpenChecking(3);
    std::string now = ReadRaw("CHECK1.CKB");
    // Only the first 256 bytes are kept, too little for the account to be read back.
    WriteRaw("Backup\\CHECK1-2026-12-21.CKB", now.substr(0, 256));
    // A leftover with a similar name but another extension. It must not appear in the list, and it
    // is gone after the restore.
    WriteRaw("Backup\\CHECK1-2026-12-21.CK~", now.substr(0, 300));

    // The damaged copy still takes up row 0, so the good one is row 1.
    RestorePicking(1, IDYES);  // 2026-12-20
    EXPECT_EQ(restoreLines, (std::vector<std::string>{"2026-12-21\t(damaged: cannot be restored)",
                                                      "2026-12-20\t1 transaction\tending balance 100.00"}));
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(
        answers.Boxes()[0].text,
        "Replace Checking (3 transactions, ending balance 64.50) with the copy of 2026-12-20 (1 transaction, "
        "ending balance 100.00)?\n\nThe account as it is now is kept as today's backup copy in "
        "CKdata\\Backup.");
    answers.Clear();
    EXPECT_EQ(ReadRaw("CHECK1.CKB"), older);
    EXPECT_EQ(ReadFile(BackupPath("CHECK1-2026-12-21.CKB")), now);
    EXPECT_FALSE(IsFile(BackupPath("CHECK1-2026-12-21.CK~")));
}

// Every file of the backup folder with its bytes, by name.
std::vector<std::string> BackupFolderBytes() {
    // Only the contents are collected, so a copy that was given another name still counts as kept.
    // They are sorted because std::includes needs both ranges in order.
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((DataFolderPath + "Backup\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return files;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files.push_back(ReadFile(BackupPath(found.cFileName)));
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(files.begin(), files.end());
    return files;
}

// A deleted account's file name is given to the next new account; the copies
// of the deleted one must not show up in its list, nor stand in for its own
// copy of the day, and they are kept.
TEST_F(Backups, ANewAccountDoesNotTakeOverTheBackupsOfADeletedAccountWithItsFileName) {
    OpenChecking(3);
    CopyInto(DataPath("CHECK1.CKB"), BackupPath("CHECK1-2026-12-20.CKB"));
    EditFirstDescription("Edit");
    ASSERT_TRUE(TestSave());
    // The copy of the 20th placed by hand and the one this save made for the 21st.
    ASSERT_EQ(ListBackups(DataPath("CHECK1.CKB")).size(), 2u);
    CloseAccount(TestState());
    // Deletes only the account and its side file, which frees the name CHECK1.CKB and leaves the
    // backup folder alone.
    ASSERT_TRUE(DeleteFileA(DataPath("CHECK1.CKB").c_str()));
    ASSERT_TRUE(DeleteFileA(DataPath("CHECK1I.CKB").c_str()));
    std::vector<std::string> kept = BackupFolderBytes();

    // Creating an account asks for the name, the opening balance and the date in three dialogs,
    // each with its edit field under the same id.
    answers.HandleNextDialog(TypeAndClick(2120, "Savings", IDOK));
    answers.HandleNextDialog(TypeAndClick(2120, "50.00", IDOK));
    answers.HandleNextDialog(TypeAndClick(2120, "12/01/26", IDOK));
    CreateAccount(TestState());
    answers.Clear();
    // The rest of the test depends on the new account getting the freed file name.
    ASSERT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
    EditFirstDescription("New account's edit");
    ASSERT_TRUE(TestSave());

    std::vector<BackupEntry> listed = ListBackups(DataPath("CHECK1.CKB"));
    EXPECT_EQ(listed.size(), 1u) << "only the new account's own copy of today";
    // The account's name is stored from the third byte of the file. The length 8 is passed so that
    // the string keeps its zero after the seven letters; a name that merely began with Savings
    // would not match.
    for (const BackupEntry& entry : listed)
        EXPECT_EQ(ReadFile(entry.path).substr(2, 8), std::string("Savings\0", 8)) << entry.path;
    std::vector<std::string> now = BackupFolderBytes();
    // True only if each of the old contents is still found at least as many times as before;
    // further files are allowed.
    EXPECT_TRUE(std::includes(now.begin(), now.end(), kept.begin(), kept.end()))
        << "the deleted account's copies are kept";
}

TEST_F(Backups, CancelInTheRestoreListChangesNothing) {
    OpenChecking(1);
    CopyInto(DataPath("CHECK1.CKB"), BackupPath("CHECK1-2026-12-20.CKB"));
    CloseAccount(TestState());
    OpenChecking(3);
    std::string current = ReadRaw("CHECK1.CKB");
    // No answer for a message box is queued, as Cancel leaves the list before any question.
    answers.HandleNextDialog(OnceActive(ClickButton(IDCANCEL)));
    SendMessageA(g_hWndMain, WM_COMMAND, CmdRestoreBackup, 0);
    EXPECT_EQ(ReadRaw("CHECK1.CKB"), current);
    EXPECT_EQ(TestLedger().Count(), 3u);
    // The current state is copied only when a restore goes ahead, so opening the list must not
    // create a file.
    EXPECT_FALSE(IsFile(BackupPath("CHECK1-2026-12-21.CKB")));
    EXPECT_EQ(ListBackups(DataPath("CHECK1.CKB")).size(), 1u);
}

TEST_F(Backups, ADamagedBackupIsNotRestored) {
    OpenChecking(3);
    std::string current = ReadRaw("CHECK1.CKB");
    // Writing a file does not create its folder, and no save has made one here.
    CreateDirectoryA((DataFolderPath + "Backup").c_str(), nullptr);
    // The escape ends at the n, which is no hex digit, so the file is one byte of value 8 followed
    // by text. The temporary stream closes at the end of the statement, so the file is complete
    // before the list is opened.
    std::ofstream(BackupPath("CHECK1-2026-12-20.CKB"), std::ios::binary) << "\x08not an account";
    std::vector<std::string> lines;
    // No row is picked, so OK acts on whatever the dialog has selected. Capturing by reference
    // works because the command below returns only after the dialog has closed.
    answers.HandleNextDialog(OnceActive([&](HWND dialog) {
        lines = Lines(dialog, RestoreListId);
        DialogAnswerer::Click(dialog, IDOK);
    }));
    SendMessageA(g_hWndMain, WM_COMMAND, CmdRestoreBackup, 0);
    EXPECT_EQ(lines, std::vector<std::string>{"2026-12-20\t(damaged: cannot be restored)"});
    EXPECT_EQ(ReadRaw("CHECK1.CKB"), current);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "Restore from Backup");
    answers.Clear();
}

TEST_F(Backups, WithoutABackupRestoreSaysSo) {
    OpenChecking();
    // No dialog answer is queued, since with nothing to list only the message box should appear.
    SendMessageA(g_hWndMain, WM_COMMAND, CmdRestoreBackup, 0);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text,
              "There is no backup of this account yet.\nTillory makes one in CKdata\\Backup on the first save of "
              "each day.");
    answers.Clear();
}
}  // namespace
