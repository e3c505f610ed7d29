// Deleting accounts: another one, the open one, cancelling, and a deletion that fails.
#include <cstring>

#include "core/register.h"
#include "storage/app_paths.h"
#include "storage/options_file.h"
#include "workflow_fixture.h"
#include "workflows/account_workflows.h"
#include "win/support/test_window.h"

namespace {
// 2110 is the list in the first dialog and the name label in the second, so a handler has to be
// queued for the right dialog.
constexpr int ListBox = 2110, NameLabel = 2110, FileNameLabel = 2113;
constexpr int CreateButton = 1032, OpenButton = 1033, QuitButton = 2;

// Returns a handler that selects an entry and confirms. In these tests entry 0 is CHECK1.CKB and
// entry 1 is SAMPLE.CKB.
std::function<void(HWND)> PickEntry(int index) {
    return [index](HWND dialog) {
        HWND box = GetDlgItem(dialog, ListBox);
        SendMessageA(box, LB_SETCURSEL, index, 0);
        // LB_SETCURSEL does not send LBN_SELCHANGE by itself, so the notification is sent by hand,
        // as a user's click would cause it.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(ListBox, LBN_SELCHANGE), (LPARAM)box);
        DialogAnswerer::Click(dialog, IDOK);
    };
}

}  // namespace

class DeleteExisting : public WorkflowTest {
protected:
    void SetUp() override {
        WorkflowTest::SetUp();
        WriteAccount("CHECK1.CKB", "Tom's Checking", {{"20261105", 3.0, 0.0, false, "x"}});
        WriteAccount("SAMPLE.CKB", "Sample Account");
        OpenFile("CHECK1.CKB");  // writes CHECK1I.CKB
        OpenFile("SAMPLE.CKB");  // writes SAMPLEI.CKB
        // Both accounts have been opened once and so have side files; CHECK1 is opened last and is
        // the open account in every test.
        OpenFile("CHECK1.CKB");
        ASSERT_TRUE(Exists("SAMPLEI.CKB"));
        // Set by hand, so that the tests can tell whether a deletion clears the entry or leaves it
        // alone.
        std::strcpy(OptionsData().mostRecent, DataPath("CHECK1.CKB").c_str());
    }
};

TEST_F(DeleteExisting, AnotherAccountGoesWithItsSideFileAndTheOpenOneStays) {
    // Both accounts get a schedule file, so the test shows that the one sharing the deleted
    // account's name goes and the other stays.
    WriteRaw("SAMPLE-schedule.txt", "rows");
    WriteRaw("CHECK1-schedule.txt", "rows");
    std::string title = WindowTitle(), listTitle, verifyTitle, shownName, shownFile;
    answers.HandleNextDialog([&](HWND dialog) {
        char text[64] = {};
        GetWindowTextA(dialog, text, sizeof text);
        listTitle = text;
        // PickEntry builds a handler, which is called here at once for the dialog that is already
        // open.
        PickEntry(1)(dialog);
    });
    answers.HandleNextDialog([&](HWND dialog) {
        char text[64] = {};
        GetWindowTextA(dialog, text, sizeof text);
        verifyTitle = text;
        shownName = DialogAnswerer::ItemText(dialog, NameLabel);
        shownFile = DialogAnswerer::ItemText(dialog, FileNameLabel);
        DialogAnswerer::Click(dialog, IDOK);
    });
    DeleteAccount(TestState());
    EXPECT_EQ(listTitle, "Delete Existing Account");
    EXPECT_EQ(verifyTitle, "Delete Account Verification");
    EXPECT_EQ(shownName, "Sample Account");
    EXPECT_EQ(shownFile, "SAMPLE.CKB");
    EXPECT_FALSE(Exists("SAMPLE.CKB"));
    EXPECT_FALSE(Exists("SAMPLEI.CKB"));
    EXPECT_FALSE(Exists("SAMPLE-schedule.txt"));
    EXPECT_TRUE(Exists("CHECK1.CKB"));
    EXPECT_TRUE(Exists("CHECK1-schedule.txt"));
    EXPECT_TRUE(TestLedger().accountOpen);
    EXPECT_EQ(WindowTitle(), title);
    EXPECT_EQ(TestLedger().Count(), 1u);
    EXPECT_EQ(std::string(OptionsData().mostRecent), DataPath("CHECK1.CKB"));
    // A deletion that works completely is not announced; the verification is a dialog, so it is
    // not among the boxes.
    EXPECT_TRUE(answers.Boxes().empty());
}

TEST_F(DeleteExisting, TheOpenAccountGoesAndTheChoiceFollows) {
    std::string choiceTitle;
    answers.HandleNextDialog(PickEntry(0));
    answers.HandleNextDialog(ClickButton(IDOK));
    // The third dialog appears because no account is open any more. It needs an answer of its own,
    // and Quit ends the sequence.
    answers.HandleNextDialog([&](HWND dialog) {
        char text[64] = {};
        GetWindowTextA(dialog, text, sizeof text);
        choiceTitle = text;
        DialogAnswerer::Click(dialog, QuitButton);
    });
    DeleteAccount(TestState());
    EXPECT_EQ(choiceTitle, "Account");
    EXPECT_FALSE(Exists("CHECK1.CKB"));
    EXPECT_FALSE(Exists("CHECK1I.CKB"));
    EXPECT_FALSE(TestLedger().accountOpen);
    EXPECT_EQ(TestLedger().Count(), 0u);
    const OptionsRecord& options = OptionsData();
    // The full array is compared, not just the text: every byte has to be zero, so no part of the
    // deleted path remains behind the first zero.
    EXPECT_EQ(std::string(options.mostRecent, sizeof options.mostRecent),
              std::string(sizeof options.mostRecent, '\0'));
    EXPECT_TRUE(QuitWasRequested());
    EXPECT_STREQ(TestAccount().path, "new");
}

TEST_F(DeleteExisting, AfterTheLastAccountOpenAsksForANewOne) {
    // With this file gone, deleting CHECK1 leaves no account. SAMPLEI.CKB is still there, so the
    // message below also shows that a side file does not count as an account.
    DeleteFileA(DataPath("SAMPLE.CKB").c_str());
    answers.HandleNextDialog(PickEntry(0));
    answers.HandleNextDialog(ClickButton(IDOK));
    answers.HandleNextDialog(ClickButton(OpenButton));
    // After the message the choice dialog comes back, so it needs a second answer.
    answers.HandleNextDialog(ClickButton(QuitButton));
    DeleteAccount(TestState());
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "You need to create an account to open.");
    EXPECT_EQ(answers.Boxes()[0].caption, "Open Existing Account");
}

TEST_F(DeleteExisting, CreateAfterDeletingTheOpenAccountReusesItsName) {
    answers.HandleNextDialog(PickEntry(0));
    answers.HandleNextDialog(ClickButton(IDOK));
    // Create starts the wizard from inside DeleteAccount, so its three steps follow in the same
    // queue.
    answers.HandleNextDialog(ClickButton(CreateButton));
    answers.HandleNextDialog(TypeAndClick(2120, "Fresh", IDOK));
    answers.HandleNextDialog(TypeAndClick(2120, "10", IDOK));
    answers.HandleNextDialog(TypeAndClick(2120, "12/01/26", IDOK));
    DeleteAccount(TestState());
    EXPECT_TRUE(TestLedger().accountOpen);
    // The deleted account's number is free again, and the search for a name starts at 1.
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
    EXPECT_NE(WindowTitle().find("Fresh"), std::string::npos);
}

TEST_F(DeleteExisting, CancelInEitherDialogDeletesNothing) {
    // The first round cancels the list, the second picks the open account and cancels the
    // verification. Nothing may be closed or cleared before the verification is confirmed.
    for (int cancelled = 0; cancelled < 2; cancelled++) {
        SCOPED_TRACE(cancelled);
        if (cancelled == 0) {
            answers.HandleNextDialog(ClickButton(IDCANCEL));
        } else {
            answers.HandleNextDialog(PickEntry(0));
            answers.HandleNextDialog(ClickButton(IDCANCEL));
        }
        DeleteAccount(TestState());
        EXPECT_TRUE(Exists("CHECK1.CKB"));
        EXPECT_TRUE(Exists("CHECK1I.CKB"));
        EXPECT_TRUE(Exists("SAMPLE.CKB"));
        EXPECT_TRUE(TestLedger().accountOpen);
        EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
        EXPECT_FALSE(std::string(OptionsData().mostRecent).empty());
    }
}

TEST_F(DeleteExisting, AFileHeldOpenElsewhereIsReportedAndNothingCountsAsDeleted) {
    HANDLE held = INVALID_HANDLE_VALUE;
    answers.HandleNextDialog(PickEntry(0));
    answers.HandleNextDialog([&](HWND dialog) {
        // Another program opens the file while the user reads the verification.
        held = CreateFileA(DataPath("CHECK1.CKB").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        DialogAnswerer::Click(dialog, IDOK);
    });
    DeleteAccount(TestState());
    // Without the handle the deletion would simply work and the checks below would test nothing.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    CloseHandle(held);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "Delete Account Error");
    EXPECT_NE(answers.Boxes()[0].text.find("\"Tom's Checking\" could not be deleted"), std::string::npos);
    EXPECT_NE(answers.Boxes()[0].text.find(DataPath("CHECK1.CKB")), std::string::npos);
    EXPECT_TRUE(Exists("CHECK1.CKB"));
    // The side file is still there, so it must not be deleted before the account file itself has
    // gone.
    EXPECT_TRUE(Exists("CHECK1I.CKB"));
    // The account stays open and remembered, and the choice dialog does not appear; no handler is
    // queued for it.
    EXPECT_TRUE(TestLedger().accountOpen);
    EXPECT_EQ(std::string(OptionsData().mostRecent), DataPath("CHECK1.CKB"));
    EXPECT_FALSE(QuitWasRequested());
}

TEST_F(DeleteExisting, ASideFileThatStaysIsReportedButTheAccountIsGone) {
    // The same exclusive handle as in the test above, but on the side file, so the account file
    // can be deleted and the side file cannot.
    HANDLE held = CreateFileA(DataPath("SAMPLEI.CKB").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    answers.HandleNextDialog(PickEntry(1));
    answers.HandleNextDialog(ClickButton(IDOK));
    DeleteAccount(TestState());
    CloseHandle(held);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "Delete Account Error");
    EXPECT_NE(answers.Boxes()[0].text.find(DataPath("SAMPLEI.CKB")), std::string::npos);
    // The account file is gone although its side file stayed: a failure there is reported but does
    // not undo the deletion.
    EXPECT_FALSE(Exists("SAMPLE.CKB"));
    EXPECT_TRUE(TestLedger().accountOpen);
}

TEST_F(DeleteExisting, NoAccountsToPickFrom) {
    // The account is closed before its file is removed, so nothing is open when the list is looked
    // up. No dialog handler is queued, because an empty list has to end in the message.
    CloseAccount(TestState());
    DeleteFileA(DataPath("CHECK1.CKB").c_str());
    DeleteFileA(DataPath("SAMPLE.CKB").c_str());
    DeleteAccount(TestState());
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "There are no accounts to select. Create an account first.");
    EXPECT_EQ(answers.Boxes()[0].caption, "No Accounts Found");
}

TEST_F(DeleteExisting, AFileAlreadyGoneCountsAsDeleted) {
    answers.HandleNextDialog(PickEntry(1));
    answers.HandleNextDialog([&](HWND dialog) {
        // The deletion then finds no file. That has to count as success, and the side file still
        // has to be removed.
        DeleteFileA(DataPath("SAMPLE.CKB").c_str());  // removed elsewhere meanwhile
        DialogAnswerer::Click(dialog, IDOK);
    });
    DeleteAccount(TestState());
    EXPECT_TRUE(answers.Boxes().empty());
    EXPECT_FALSE(Exists("SAMPLEI.CKB"));
    EXPECT_TRUE(TestLedger().accountOpen);
}

TEST_F(DeleteExisting, ABackupFileThatStaysIsReportedAndTheOthersGo) {
    std::string folder = DataFolderPath + "Backup\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const char* name : {"SAMPLE-2026-12-20.CKB", "SAMPLE-2026-12-20I.CKB", "SAMPLE-2026-12-19.CKB"})
        WriteRaw("Backup\\" + std::string(name), "copy");
    HANDLE held = CreateFileA((folder + "SAMPLE-2026-12-19.CKB").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    answers.HandleNextDialog(PickEntry(1));
    answers.HandleNextDialog(ClickButton(IDOK));
    DeleteAccount(TestState());
    CloseHandle(held);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "Delete Account Error");
    // One of the three files could not be deleted, so the count is 1; the folder is given with its
    // closing backslash.
    EXPECT_EQ(answers.Boxes()[0].text,
              "The account \"Sample Account\" has been deleted, but 1 of its backup files in\n" + folder +
                  "\ncould not be deleted. Delete them yourself.");
    EXPECT_FALSE(Exists("SAMPLE.CKB"));
    // The other backups are gone, so one failure must not stop the rest from being deleted.
    EXPECT_FALSE(Exists("Backup\\SAMPLE-2026-12-20.CKB"));
    EXPECT_FALSE(Exists("Backup\\SAMPLE-2026-12-20I.CKB"));
    // The handle has been closed by now, so the file can go. RemoveDirectoryA works on an empty
    // folder only, so this has to come first.
    DeleteFileA((folder + "SAMPLE-2026-12-19.CKB").c_str());
    RemoveDirectoryA(folder.c_str());
    EXPECT_TRUE(TestLedger().accountOpen);
}
