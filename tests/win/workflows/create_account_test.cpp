// The three-step wizard, its checks, the new files and the opening balance.
#include <cstring>
#include <functional>

#include "core/dates.h"
#include "core/register.h"
#include "storage/app_paths.h"
#include "storage/account_file.h"
#include "storage/replace_file_win.h"
#include "win/support/remove_tree.h"
#include "workflow_fixture.h"
#include "workflows/account_workflows.h"
#include "win/support/test_window.h"

namespace {
constexpr int Edit = 2120, Hint = 2501;

struct WizardAnswers {
    std::string name, amount, date;
};

// Queues the three steps, each typed and confirmed.
void AnswerWizard(DialogAnswerer& answers, const WizardAnswers& typed) {
    // Handlers are used up in the order they are queued, so this order has to follow the wizard's:
    // name, amount, date. All three have to be queued before CreateAccount is called, because the
    // dialogs open inside that call.
    answers.HandleNextDialog(TypeAndClick(Edit, typed.name, IDOK));
    answers.HandleNextDialog(TypeAndClick(Edit, typed.amount, IDOK));
    answers.HandleNextDialog(TypeAndClick(Edit, typed.date, IDOK));
}

const char* const OutstandingText =
    "You will now need to enter any outstanding transactions\nthat are not shown on your last "
    "statement for this checking account.";
}  // namespace

using CreateNew = WorkflowTest;

TEST_F(CreateNew, FirstAccountIsCheck1WithTheExactHeaderAndTheOpeningBalance) {
    AnswerWizard(answers, {"Tom's Checking", "1,234.56", "12/15/26"});
    CreateAccount(TestState());
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, OutstandingText);
    EXPECT_EQ(answers.Boxes()[0].caption, "Create New Account");
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
    EXPECT_TRUE(TestLedger().accountOpen);
    EXPECT_TRUE(TestLedger().currentView);

    std::string file = ReadRaw("CHECK1.CKB");
    // A new account is a 128-byte header followed by one 128-byte record, the opening balance.
    ASSERT_EQ(file.size(), 256u);
    ACCOUNTDATA expected;
    // The header is compared byte for byte below, so the unused ends of the text fields and any
    // padding have to be zero here too, as they must be in the file.
    std::memset(&expected, 0, sizeof expected);
    expected.fileMarker = 0xFE;
    std::strcpy(expected.accountName, "Tom's Checking");
    expected.statementBalance = 1234.56;
    // Nine bytes: the eight digits and the terminating zero.
    std::memcpy(expected.statementDateKey, "20261215", 9);
    expected.statementYear = 2026;
    // December 15 in a year that is not a leap year: 334 days to the end of November plus 15 is
    // 349.
    expected.statementDayOfYear = 349;
    EXPECT_EQ(file.substr(0, 128), std::string(reinterpret_cast<const char*>(&expected), 128));

    TransRecord opening;
    // The record starts right after the header, at offset 128. It is copied out because a string's
    // bytes need not be aligned for a TransRecord.
    std::memcpy(&opening, file.data() + 128, 128);
    EXPECT_STREQ(opening.reconciled, "R");
    EXPECT_STREQ(opening.dateKey, "20261215");
    EXPECT_EQ(opening.year, 2026);
    EXPECT_EQ(opening.dayOfYear, 349);
    EXPECT_STREQ(opening.description, "OPENING BALANCE");
    EXPECT_STREQ(opening.number, "");
    // A positive statement balance is stored as a deposit and the payment stays zero; the negative
    // case is covered in the next test.
    EXPECT_EQ(opening.deposit, 1234.56);
    EXPECT_EQ(opening.payment, 0.0);

    // The side file is made along with the account. Its 44 bytes are 16 for the version text and
    // number plus seven entries of 4 bytes, the same layout that
    // ALeftOverSideFileIsReadByTheNewAccount builds by hand.
    EXPECT_EQ(ReadRaw("CHECK1I.CKB").size(), 44u);
    EXPECT_EQ(TestLedger().openingBalance, 1234.56);
    EXPECT_EQ(ControlText(1263), "1,234.56");
    EXPECT_EQ(ControlText(1130 + 3), "");  // Current view: no transaction row
    EXPECT_NE(WindowTitle().find("Tom's Checking"), std::string::npos);
}

TEST_F(CreateNew, OpeningBalanceSignFollowsTheStatementBalance) {
    // Payments and deposits are both stored as positive amounts, so the sign decides the column:
    // -250.00 becomes a payment of 250.00, while zero and positive amounts go to the deposit. The
    // header keeps the signed balance. Empty text is accepted as zero.
    struct Case {
        const char* typed;
        double payment, deposit, balance;
    } cases[] = {
        {"-250.00", 250.0, 0.0, -250.0},
        {"", 0.0, 0.0, 0.0},
        {"-9999999.99", 9999999.99, 0.0, -9999999.99},
        {"999,999.99", 0.0, 999999.99, 999999.99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each round has to start with CHECK1.CKB free. The account is closed before its file is
        // deleted; if the file stayed, the next account would get another number.
        CloseAccount(TestState());
        DeleteFileA(DataPath("CHECK1.CKB").c_str());
        AnswerWizard(answers, {"Acct", c.typed, "12/01/26"});
        CreateAccount(TestState());
        // Stops before the record is read through a null pointer if no account was made.
        ASSERT_NE(TestLedger().head, nullptr);
        EXPECT_EQ(TestLedger().head->record.payment, c.payment);
        EXPECT_EQ(TestLedger().head->record.deposit, c.deposit);
        EXPECT_EQ(TestAccount().header.statementBalance, c.balance);
    }
}

// Confirms each bad text in turn (the check runs and its message is answered
// while the dialog waits), then the good text.  Records the edit's text after
// each refusal and whether the dialog was still open.
std::function<void(HWND)> RefuseThenAccept(std::vector<std::string> bad, std::string good,
                                           std::vector<std::string>* after) {
    // The texts are captured by value because the handler runs long after this function has
    // returned. The vector is captured as a pointer, so the caller has to keep it alive until
    // CreateAccount is done.
    return [bad, good, after](HWND dialog) {
        for (const auto& text : bad) {
            SetDlgItemTextA(dialog, Edit, text.c_str());
            // Sent rather than posted: the check and its message box are finished when this
            // returns, so the next line sees the result of the refusal.
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            // If a bad text is wrongly accepted, the window is gone and the marker shows up in the
            // comparison, in place of a read from a destroyed dialog.
            after->push_back(IsWindow(dialog) ? DialogAnswerer::ItemText(dialog, Edit) : "<closed>");
        }
        SetDlgItemTextA(dialog, Edit, good.c_str());
        DialogAnswerer::Click(dialog, IDOK);
    };
}

TEST_F(CreateNew, EachStepRefusesBadInputAndKeepsTheDialogOpen) {
    std::vector<std::string> afterName, afterAmount, afterDate;
    answers.HandleNextDialog(RefuseThenAccept({""}, "Joint", &afterName));
    // The amount's range is not symmetrical: 1,000,000.0 is refused here, while -9999999.99 is
    // accepted in the sign test above. On the negative side the refusal is shown with -10000000.
    answers.HandleNextDialog(RefuseThenAccept({"12a", "1,000,000.00", "-10000000"}, "5", &afterAmount));
    answers.HandleNextDialog(RefuseThenAccept({"13/01/26", "bad"}, "1/2/26", &afterDate));
    CreateAccount(TestState());
    EXPECT_EQ(afterName, std::vector<std::string>{""});
    // Only the first 11 characters are read; the range check strips them in place.
    EXPECT_EQ(afterAmount, (std::vector<std::string>{"12a", "1000000.0", "-10000000"}));
    EXPECT_EQ(afterDate, (std::vector<std::string>{"13/01/26", "bad"}));
    std::vector<std::string> captions;
    for (const auto& box : answers.Boxes()) captions.push_back(box.caption);
    // One refusal for the name, three for the amount and two for the date, then the closing
    // message of a wizard that succeeded. The order also shows that no step was repeated or
    // skipped.
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Name Error", "Amount Error", "Amount Error", "Amount Error",
                                        "Incorrect Date Format", "Incorrect Date Format", "Create New Account"}));
    ASSERT_GE(answers.Boxes().size(), 2u);
    EXPECT_EQ(answers.Boxes()[0].text, "Account must have a name.");
    EXPECT_EQ(answers.Boxes()[1].text, "Enter a valid amount in the following\nformat 000,000.00.");
    // rfind with position 0 tests for a prefix, so the list of formats after it is left unchecked.
    EXPECT_EQ(answers.Boxes()[4].text.rfind("Enter a valid date in one of the following formats: \n\n", 0), 0u);
    EXPECT_STREQ(TestAccount().header.accountName, "Joint");
    EXPECT_EQ(TestAccount().header.statementBalance, 5.0);
    // "1/2/26" is read as month, day, year and needs no leading zeros: January 2, not February 1.
    EXPECT_STREQ(TestAccount().header.statementDateKey, "20260102");
}

TEST_F(CreateNew, DialogsStartWithTheirTextsAndLimits) {
    long nameLimit = 0;
    std::string amount, date, hint, dateTitle;
    answers.HandleNextDialog([&](HWND dialog) {
        nameLimit = (long)SendDlgItemMessageA(dialog, Edit, EM_GETLIMITTEXT, 0, 0);
        // Exactly as long as the limit, so the check on the stored name below shows that the last
        // character is kept and that the header has room for it and its terminator.
        SetDlgItemTextA(dialog, Edit, std::string(88, 'N').c_str());
        DialogAnswerer::Click(dialog, IDOK);
    });
    answers.HandleNextDialog([&](HWND dialog) {
        amount = DialogAnswerer::ItemText(dialog, Edit);
        // Amount and date are confirmed as they stand, which shows that the suggested texts pass
        // the dialogs' own checks.
        DialogAnswerer::Click(dialog, IDOK);
    });
    answers.HandleNextDialog([&](HWND dialog) {
        date = DialogAnswerer::ItemText(dialog, Edit);
        hint = DialogAnswerer::ItemText(dialog, Hint);
        char title[64] = {};
        GetWindowTextA(dialog, title, sizeof title);
        dateTitle = title;
        DialogAnswerer::Click(dialog, IDOK);
    });
    CreateAccount(TestState());
    EXPECT_EQ(nameLimit, 88);
    EXPECT_EQ(amount, "0.00");
    // The expected text is a fixed day, so the test depends on the program's idea of today being
    // set to December 21, 2026.
    EXPECT_EQ(date, "12/21/26");  // today, in the current format
    EXPECT_EQ(hint, "Enter the date from your last statement for this checking account.");
    EXPECT_EQ(dateTitle, "Create New Account");
    EXPECT_EQ(std::string(TestAccount().header.accountName), std::string(88, 'N'));
    EXPECT_STREQ(TestAccount().header.statementDateKey, "20261221");
    EXPECT_EQ(TestLedger().head->record.deposit, 0.0);
    EXPECT_EQ(TestLedger().head->record.payment, 0.0);
}

TEST_F(CreateNew, CancelAtAnyStepLeavesTheOpenAccountAlone) {
    WriteAccount("CHECK1.CKB", "One", {{"20261105", 3.0, 0.0, false, "x"}});
    OpenFile("CHECK1.CKB");
    std::string title = WindowTitle();
    // Each round confirms the steps before the cancelled one: round 0 cancels the name, round 1
    // the amount, round 2 the date. The open account is the same in every round, so a change left
    // by one round would also show in the next.
    for (int step = 0; step < 3; step++) {
        SCOPED_TRACE(step);
        // The empty text reaches the amount step only, where it is accepted as zero.
        for (int i = 0; i < step; i++) answers.HandleNextDialog(TypeAndClick(Edit, i == 0 ? "New" : "", IDOK));
        answers.HandleNextDialog(ClickButton(IDCANCEL));
        CreateAccount(TestState());
        EXPECT_TRUE(TestLedger().accountOpen);
        EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
        EXPECT_EQ(WindowTitle(), title);
        EXPECT_EQ(TestLedger().Count(), 1u);
        // CHECK1 is taken, so CHECK2.CKB is the file a completed wizard would have made.
        EXPECT_FALSE(Exists("CHECK2.CKB"));
    }
}

TEST_F(CreateNew, FurtherAccountsGetFreeNamesThatNeverMeetAnAccountFile) {
    WriteAccount("CHECK1.CKB", "One");
    // CHECK2I.CKB is also the name that the side file of CHECK2.CKB would have. Taking the number
    // 2 would overwrite this account, so the number has to be passed over.
    WriteAccount("CHECK2I.CKB", "An account someone named like a side file");
    std::string precious = ReadRaw("CHECK2I.CKB");
    AnswerWizard(answers, {"Three", "1", "12/01/26"});
    CreateAccount(TestState());
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK3.CKB"));
    EXPECT_TRUE(Exists("CHECK3I.CKB"));
    // Compared byte for byte: the existing account must not be touched at all, not merely still be
    // there.
    EXPECT_EQ(ReadRaw("CHECK2I.CKB"), precious);
    EXPECT_FALSE(Exists("CHECK2.CKB"));
    // The number 2 is still blocked and 3 is now in use, so the search goes on to 4.
    AnswerWizard(answers, {"Four", "1", "12/01/26"});
    CreateAccount(TestState());
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK4.CKB"));
}

TEST_F(CreateNew, ALeftOverSideFileIsReadByTheNewAccount) {
    // A valid side file of an earlier CHECK1.CKB: version text and number, seven strings.
    std::string side("\x08\0\0\0VESKORAN\xCD\xAB\x11\xEF", 16);
    // The length is given because the bytes are zeros, and a plain C string would end at the first
    // one. With the 16 bytes above, seven entries of 4 bytes make 44.
    for (int i = 0; i < 7; i++) side.append(std::string("\0\0\0\0", 4));
    WriteRaw("CHECK1I.CKB", side);
    AnswerWizard(answers, {"One", "1", "12/01/26"});
    CreateAccount(TestState());
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
    // The side file has the same size as before, so the new account neither added to it nor cut it
    // short.
    EXPECT_EQ(ReadRaw("CHECK1I.CKB").size(), 44u);
}

TEST_F(CreateNew, AFileThatCannotBeCreatedIsReportedAndNoAccountIsMade) {
    std::string keptFolder = DataFolderPath;
    char keptPath[PathBufferSize];
    // The entry is saved as a whole buffer because it is overwritten below. Both the folder and
    // this entry have to point to the absent folder, since the table holds full paths of its own.
    std::memcpy(keptPath, AccountPaths[1], sizeof keptPath);
    DataFolderPath = keptFolder + "Removed\\";  // a folder that is not there, like a removed drive
    std::string lost = DataFolderPath + "CHECK1.CKB";
    CopyToBuffer(AccountPaths[1], lost.c_str());
    AnswerWizard(answers, {"Lost", "1", "12/01/26"});
    CreateAccount(TestState());
    // Put back before the first ASSERT: a failing ASSERT leaves the test at once, and later tests
    // would then run with the absent folder.
    DataFolderPath = keptFolder;
    std::memcpy(AccountPaths[1], keptPath, sizeof keptPath);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "Tillory cannot save the account: its drive or folder cannot be found.\n" +
                                           lost +
                                           "\nThe drive may have been removed. Put it back and then try again.");
    EXPECT_EQ(answers.Boxes()[0].caption, "Error Saving File");
    EXPECT_FALSE(TestLedger().accountOpen);
    // "new" is the path that stands for no account file, so a failed creation must not leave the
    // attempted path here.
    EXPECT_STREQ(TestAccount().path, "new");
    // The absent folder must not be created on the way, or a removed drive's account could end up
    // in a new folder.
    EXPECT_FALSE(Exists("Removed"));
}

// The first write of a new account fails: the cause is said once and the
// wizard ends as if cancelled, with no file, no title and no account made.
TEST_F(CreateNew, AFirstWriteThatFailsSaysWhyAndLeavesNothingMade) {
    // DataFolderPath ends in a backslash; without it the path can name a file.
    const std::string folder = DataFolderPath.substr(0, DataFolderPath.size() - 1);
    struct Case {
        const char* name;
        bool accountOpenBefore;
        // fault is run after the answers are queued and just before CreateAccount, and undo right
        // after it, so the preparations and the checks work on a normal disk.
        std::function<void()> fault, undo;
        std::string text;
    };
    const Case cases[] = {
        {"CKdata is a file", false,
         [&] {
             RemoveTree(folder);
             // CREATE_NEW fails if anything with that name still exists, so the ASSERT also shows
             // that the folder was really removed.
             HANDLE file = CreateFileA(folder.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
             ASSERT_NE(file, INVALID_HANDLE_VALUE) << GetLastError();
             CloseHandle(file);
         },
         [&] {
             DeleteFileA(folder.c_str());
             // The folder comes back empty; the next case writes its own account into it.
             CreateDirectoryA(folder.c_str(), nullptr);
         },
         "Tillory cannot save the account: " + folder +
             " is a file, not a folder.\nMove or rename that file, and then try again."},
        {"write-protected drive", true,
         [] {
             FileFaultPlan plan;
             // The failure is simulated when the file is created, so no real write-protected drive
             // is needed. The plan stays in force until it is cleared in the undo step.
             plan.failCreate = true;
             SetFileFaultPlan(plan);
         },
         [] { ClearFileFaultPlan(); },
         "Tillory cannot save the account: the drive is write-protected.\n" + DataPath("CHECK2.CKB") +
             "\nTurn off the drive's write protection and then try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseAccount(TestState());
        // Gives the case without an open account a known path to compare with afterwards.
        CopyToBuffer(TestAccount().path, "new");
        if (c.accountOpenBefore) {
            WriteAccount("CHECK1.CKB", "One", {{"20261105", 3.0, 0.0, false, "x"}});
            OpenFile("CHECK1.CKB");
            ASSERT_TRUE(TestLedger().accountOpen);
        }
        // Taken after the preparation and before the wizard: these are the values that a failed
        // creation has to leave as they were.
        std::string pathBefore = TestAccount().path, titleBefore = WindowTitle();
        answers.Clear();
        AnswerWizard(answers, {"Never made", "10", "12/01/26"});
        c.fault();
        CreateAccount(TestState());
        c.undo();
        std::vector<std::string> shown = answers.CaptionsAndTexts();
        // The whole list is compared, so a second error message or the closing message about
        // outstanding transactions would fail the test.
        EXPECT_EQ(shown, std::vector<std::string>{"[Error Saving File] " + c.text});
        EXPECT_EQ(TestLedger().accountOpen, c.accountOpenBefore);
        EXPECT_EQ(std::string(TestAccount().path), pathBefore);
        EXPECT_EQ(WindowTitle(), titleBefore);
        if (c.accountOpenBefore) {
            // The open account's header is still in memory, not the one filled in for the account
            // that was never made.
            EXPECT_STREQ(TestAccount().header.accountName, "One");
        } else {
            EXPECT_FALSE(Exists("CHECK1.CKB"));
        }
        // The new account would have been CHECK2 when CHECK1 is open; neither its file nor its
        // side file may be left behind.
        EXPECT_FALSE(Exists("CHECK2.CKB"));
        EXPECT_FALSE(Exists("CHECK2I.CKB"));
        answers.Clear();
    }
}

TEST_F(CreateNew, OtherDateFormatsAreUsedForTodayAndTheCheck) {
    // The format is global state, so it is set back to 0 right after CreateAccount for the tests
    // that follow.
    g_Date.SetFormat(2);  // YY/MM/DD
    std::string date;
    answers.HandleNextDialog(TypeAndClick(Edit, "Fmt", IDOK));
    answers.HandleNextDialog(TypeAndClick(Edit, "0", IDOK));
    answers.HandleNextDialog([&](HWND dialog) {
        date = DialogAnswerer::ItemText(dialog, Edit);
        // Valid in this format only: read as month first, 26 would be no month, so acceptance
        // shows that the check follows the chosen format.
        SetDlgItemTextA(dialog, Edit, "26/03/04");
        DialogAnswerer::Click(dialog, IDOK);
    });
    CreateAccount(TestState());
    g_Date.SetFormat(0);
    EXPECT_EQ(date, "26/12/21");
    EXPECT_STREQ(TestAccount().header.statementDateKey, "20260304");
}

TEST_F(CreateNew, WhenEveryFileNameIsTakenTheUserIsToldAndNothingIsAsked) {
    // The numbers run from 1 to 999. Empty files are enough, because a name counts as taken when
    // the file exists, whatever it holds.
    for (int n = 1; n <= 999; n++) WriteRaw("CHECK" + std::to_string(n) + ".CKB", "");
    WriteAccount("SAMPLE.CKB", "Sample");
    // The open account has a name outside the numbered series, so it is easy to see that it stays
    // open.
    OpenFile("SAMPLE.CKB");
    CreateAccount(TestState());  // no wizard dialog may appear
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "Create New Account");
    EXPECT_EQ(answers.Boxes()[0].text.rfind("No more accounts can be created", 0), 0u);
    EXPECT_EQ(std::string(TestAccount().path), DataPath("SAMPLE.CKB"));
    EXPECT_TRUE(TestLedger().accountOpen);
}

TEST_F(CreateNew, ADataFolderTooDeepForTheFileIsRefusedBeforeTheWizard) {
    std::string keptFolder = DataFolderPath;
    char keptPath[PathBufferSize];
    std::memcpy(keptPath, AccountPaths[1], sizeof keptPath);
    std::string deep = keptFolder;
    // Paths past 260 characters are fine; the side file's must still fit the path buffers.
    while (deep.size() + std::strlen("CHECK1I.CKB") < PathBufferSize) deep += "deeper\\";
    DataFolderPath = deep;
    AccountPaths[1][0] = 0;  // the table's entry would not fit either
    CreateAccount(TestState());
    // Restored before the checks, so that a failing ASSERT cannot leave the deep folder in place
    // for other tests.
    DataFolderPath = keptFolder;
    std::memcpy(AccountPaths[1], keptPath, sizeof keptPath);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "Create New Account");
    EXPECT_NE(answers.Boxes()[0].text.find("too deep"), std::string::npos);
    EXPECT_STREQ(TestAccount().path, "new");
}
