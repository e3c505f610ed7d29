// The start-up choice, the choice after a deletion, and the password check on the way.
#include <cstring>

#include "core/register.h"
#include "storage/app_paths.h"
#include "storage/options_file.h"
#include "storage/options_recovery.h"
#include "workflow_fixture.h"
#include "workflows/account_workflows.h"
#include "workflows/options_commands.h"
#include "win/support/test_window.h"

namespace {
// Plays through the account choice at start and after a deletion by queueing one handler for each
// dialog expected, in order, before the call. The choice comes back after an attempt that opens
// nothing and ends with an open account or a quit request, so most tests finish on one of these.
// At start a stored password is asked for between the choice and its action; after a deletion it
// is not. Message boxes are recorded apart from the dialogs, and their number shows whether
// anything unexpected was said.
constexpr int CreateButton = 1032, OpenButton = 1033, RecentButton = 1034, QuitButton = 2;
constexpr int ListBox = 2110, PasswordEdit = 2300;
const char* const NeedAccount = "You need to create an account to open.";
const char* const NoRecent =
    "You have not recently opened an account. \nAfter you open an account and then quit, you will "
    "\nbe able to open your most recently used account.";

std::string Title(HWND dialog) {
    char text[128] = {};
    GetWindowTextA(dialog, text, sizeof text);
    return text;
}
}  // namespace

using StartChoice = WorkflowTest;

// Both attempts end in the same text under different captions, and each leads back to the choice,
// which is why a third handler has to quit.
TEST_F(StartChoice, WithNoAccountsOpenAndRecentAskForAnAccountFirst) {
    answers.HandleNextDialog(ClickButton(OpenButton));
    answers.HandleNextDialog(ClickButton(RecentButton));
    answers.HandleNextDialog(ClickButton(QuitButton));
    ChooseAccountAtStart(TestState());
    ASSERT_EQ(answers.Boxes().size(), 2u);
    EXPECT_EQ(answers.Boxes()[0].text, NeedAccount);
    EXPECT_EQ(answers.Boxes()[0].caption, "Open Existing Account");
    EXPECT_EQ(answers.Boxes()[1].text, NeedAccount);
    EXPECT_EQ(answers.Boxes()[1].caption, "Most Recently Used Account");
    EXPECT_TRUE(QuitWasRequested());
    EXPECT_FALSE(TestLedger().accountOpen);
    // "new" is the path an account has while no file is open.
    EXPECT_STREQ(TestAccount().path, "new");
}

// Here an account exists, so the advice to create one would be wrong; what is missing is a stored
// path.
TEST_F(StartChoice, RecentWithNothingStoredExplainsAndShowsTheChoiceAgain) {
    WriteAccount("CHECK1.CKB", "Tom's Checking");
    answers.HandleNextDialog(ClickButton(RecentButton));
    answers.HandleNextDialog(ClickButton(QuitButton));
    ChooseAccountAtStart(TestState());
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, NoRecent);
    EXPECT_EQ(answers.Boxes()[0].caption, "Most Recently Used Account");
    EXPECT_TRUE(QuitWasRequested());
}

TEST_F(StartChoice, RecentOpensTheStoredAccount) {
    WriteAccount("CHECK1.CKB", "Tom's Checking", {{"20261205", 10.0, 0.0, false, "Grocer"}});
    // Stored straight into the options, as if the account had been used in an earlier session.
    std::strcpy(OptionsData().mostRecent, DataPath("CHECK1.CKB").c_str());
    answers.HandleNextDialog(ClickButton(RecentButton));
    // One handler is enough: once the account is open, the choice does not come back.
    ChooseAccountAtStart(TestState());
    EXPECT_TRUE(TestLedger().accountOpen);
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
    EXPECT_NE(WindowTitle().find("Tom's Checking"), std::string::npos);
    EXPECT_TRUE(answers.Boxes().empty());
    EXPECT_FALSE(QuitWasRequested());
}

TEST_F(StartChoice, RecentWhoseFileIsGoneNamesThePathAndAsksAgain) {
    // Another account exists, so the failure comes from the stored path and not from an empty
    // folder.
    WriteAccount("SAMPLE.CKB", "Sample");
    std::string missing = DataPath("CHECK1.CKB");
    std::strcpy(OptionsData().mostRecent, missing.c_str());
    answers.HandleNextDialog(ClickButton(RecentButton));
    answers.HandleNextDialog(ClickButton(QuitButton));
    ChooseAccountAtStart(TestState());
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "Unable to open account " + missing + ".");
    EXPECT_EQ(answers.Boxes()[0].caption, "File Read Error");
    EXPECT_FALSE(TestLedger().accountOpen);
    EXPECT_TRUE(QuitWasRequested());
}

TEST_F(StartChoice, DoesNothingWhileAnAccountIsOpen) {
    WriteAccount("CHECK1.CKB", "Tom's Checking");
    OpenFile("CHECK1.CKB");
    ASSERT_TRUE(TestLedger().accountOpen);
    ChooseAccountAtStart(TestState());  // no dialog may appear
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
}

// Just one handler is queued, so a password dialog on the way to quitting would find none.
TEST_F(StartChoice, QuitNeedsNoPassword) {
    SetPassword("secret");
    answers.HandleNextDialog(ClickButton(QuitButton));
    ChooseAccountAtStart(TestState());
    EXPECT_TRUE(QuitWasRequested());
    EXPECT_TRUE(answers.Boxes().empty());
}

TEST_F(StartChoice, WithoutPasswordOpenGoesStraightToTheList) {
    WriteAccount("CHECK1.CKB", "Tom's Checking");
    std::string listTitle;
    answers.HandleNextDialog(ClickButton(OpenButton));
    // Capturing by reference works because the call below returns only after its dialogs have
    // closed, while the locals still exist.
    answers.HandleNextDialog([&](HWND dialog) {
        listTitle = Title(dialog);
        DialogAnswerer::Click(dialog, IDOK);
    });
    ChooseAccountAtStart(TestState());
    EXPECT_EQ(listTitle, "Open Existing Account");
    EXPECT_TRUE(TestLedger().accountOpen);
}

// Five dialogs in a row: the choice, the password, the retry question, the password again and the
// account list. Retry goes straight back to the password, not to the choice.
TEST_F(StartChoice, WrongPasswordRetryThenTheRightOne) {
    WriteAccount("CHECK1.CKB", "Tom's Checking");
    SetPassword("secret");
    // Starts as "not read", so the empty text expected below can come only from a handler that ran
    // and found the field blank.
    std::string retryTitle, retryEditText = "not read";
    answers.HandleNextDialog(ClickButton(OpenButton));
    answers.HandleNextDialog(TypeAndClick(PasswordEdit, "Secret", IDOK));  // letter case matters
    answers.HandleNextDialog([&](HWND dialog) {
        retryTitle = Title(dialog);
        DialogAnswerer::Click(dialog, IDRETRY);
    });
    answers.HandleNextDialog([&](HWND dialog) {
        retryEditText = DialogAnswerer::ItemText(dialog, PasswordEdit);
        SetDlgItemTextA(dialog, PasswordEdit, "secret");
        DialogAnswerer::Click(dialog, IDOK);
    });
    answers.HandleNextDialog(ClickButton(IDOK));  // the account list
    ChooseAccountAtStart(TestState());
    EXPECT_EQ(retryTitle, "Password Incorrect");
    EXPECT_EQ(retryEditText, "");
    EXPECT_TRUE(TestLedger().accountOpen);
    EXPECT_FALSE(QuitWasRequested());
}

TEST_F(StartChoice, QuitAfterAWrongPasswordEndsTheProgram) {
    WriteAccount("CHECK1.CKB", "Tom's Checking");
    SetPassword("secret");
    answers.HandleNextDialog(ClickButton(CreateButton));
    answers.HandleNextDialog(TypeAndClick(PasswordEdit, "secret ", IDOK));  // no trimming
    // This Quit belongs to the dialog about the wrong password; it ends the program without
    // showing the choice again.
    answers.HandleNextDialog(ClickButton(QuitButton));
    ChooseAccountAtStart(TestState());
    EXPECT_TRUE(QuitWasRequested());
    EXPECT_FALSE(TestLedger().accountOpen);
    // CHECK1.CKB is the only account written here, so no second file may appear: Create was chosen
    // but never carried out.
    EXPECT_FALSE(Exists("CHECK2.CKB"));
}

// A password part of Options.dta that no text could match, with no good
// second copy, is said once at start and locks nobody out: the account opens.
TEST_F(StartChoice, ADamagedPasswordPartNeverLocksOut) {
    WriteAccount("CHECK1.CKB", "Tom's Checking");
    SetPassword("secret");
    // Spoils the stored check itself and leaves the rest of the options alone.
    OptionsData().passwordVerifier.iterations = 10000000;
    // Puts the account in the state it has with no file open, so the options are saved as they
    // would be then.
    CopyToBuffer(TestAccount().path, "new");
    SaveOptions(TestAccount().path);
    // Deleted after the save and before the load; a good second copy left here could be used to
    // restore the password, and the test would miss its case.
    DeleteFileA(LastGoodOptionsPath(OptionsFilePath).c_str());
    LoadOptions(OptionsFilePath, DataFolderPath.c_str());
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_NE(answers.Boxes()[0].text.find("If a password was set, it is gone"), std::string::npos);
    // The notice came from loading; clearing it lets the later check show that the choice itself
    // adds no box.
    answers.Clear();
    answers.HandleNextDialog(ClickButton(OpenButton));
    answers.HandleNextDialog(ClickButton(IDOK));  // the account list, no password asked
    ChooseAccountAtStart(TestState());
    EXPECT_TRUE(answers.Boxes().empty());
    EXPECT_FALSE(QuitWasRequested());
    EXPECT_TRUE(TestLedger().accountOpen);
}

// Cancelling the password differs from Quit after a wrong one: it only gives up the attempt, and
// the program ends because the choice shown next is answered with Quit.
TEST_F(StartChoice, CancelAtThePasswordShowsTheChoiceAgainWithoutActing) {
    WriteAccount("CHECK1.CKB", "Tom's Checking");
    SetPassword("secret");
    answers.HandleNextDialog(ClickButton(OpenButton));
    answers.HandleNextDialog(ClickButton(IDCANCEL));
    answers.HandleNextDialog(ClickButton(QuitButton));
    ChooseAccountAtStart(TestState());
    EXPECT_FALSE(TestLedger().accountOpen);
    EXPECT_TRUE(QuitWasRequested());
}

TEST_F(StartChoice, EightCharacterPasswordAndNoNinthCharacterCompared) {
    WriteAccount("CHECK1.CKB", "Tom's Checking");
    SetPassword("abcdefgh");
    long limit = 0;
    answers.HandleNextDialog(ClickButton(OpenButton));
    answers.HandleNextDialog([&](HWND dialog) {
        limit = (long)SendDlgItemMessageA(dialog, PasswordEdit, EM_GETLIMITTEXT, 0, 0);
        // The edit limit holds for typing but not for text set by the program, so all nine
        // characters reach the field. The account still opens, which shows that the ninth is
        // ignored.
        SetDlgItemTextA(dialog, PasswordEdit, "abcdefghX");
        DialogAnswerer::Click(dialog, IDOK);
    });
    answers.HandleNextDialog(ClickButton(IDOK));
    ChooseAccountAtStart(TestState());
    EXPECT_EQ(limit, 8);
    EXPECT_TRUE(TestLedger().accountOpen);
}

// With no accounts present, each attempt passes the password and then fails, so the choice returns
// and the next attempt has to ask again.
TEST_F(StartChoice, PasswordIsAskedBeforeEveryAttempt) {
    SetPassword("pw");
    int passwordDialogs = 0;
    // Queued twice below; both copies refer to the same counter, which therefore reaches 2.
    auto rightPassword = [&](HWND dialog) {
        passwordDialogs++;
        SetDlgItemTextA(dialog, PasswordEdit, "pw");
        DialogAnswerer::Click(dialog, IDOK);
    };
    answers.HandleNextDialog(ClickButton(OpenButton));
    answers.HandleNextDialog(rightPassword);
    answers.HandleNextDialog(ClickButton(RecentButton));
    answers.HandleNextDialog(rightPassword);
    answers.HandleNextDialog(ClickButton(QuitButton));
    ChooseAccountAtStart(TestState());
    EXPECT_EQ(passwordDialogs, 2);
    EXPECT_EQ(answers.Boxes().size(), 2u);  // the two "You need to create..." answers
}

using AfterDelete = WorkflowTest;

// A password is set, yet the two handlers cover only the choice, its failed Open and the Quit that
// follows, with no password dialog between them.
TEST_F(AfterDelete, OfferedChoicesHaveNoPasswordAndNoRecentOption) {
    SetPassword("secret");
    std::string title;
    // Starts as true, so the check fails if the handler never runs.
    bool hasRecent = true;
    answers.HandleNextDialog([&](HWND dialog) {
        title = Title(dialog);
        hasRecent = GetDlgItem(dialog, RecentButton) != nullptr;
        DialogAnswerer::Click(dialog, OpenButton);
    });
    answers.HandleNextDialog(ClickButton(QuitButton));
    ChooseAccountAfterDelete(TestState());
    EXPECT_EQ(title, "Account");
    EXPECT_FALSE(hasRecent);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, NeedAccount);
    EXPECT_EQ(answers.Boxes()[0].caption, "Open Existing Account");
    EXPECT_TRUE(QuitWasRequested());
}

TEST_F(AfterDelete, OpenPicksAnotherAccount) {
    WriteAccount("SAMPLE.CKB", "Sample Account");
    answers.HandleNextDialog(ClickButton(OpenButton));
    // OK is clicked without choosing a row, so the account opened is the one the list has selected
    // by itself.
    answers.HandleNextDialog(ClickButton(IDOK));
    ChooseAccountAfterDelete(TestState());
    EXPECT_TRUE(TestLedger().accountOpen);
    EXPECT_EQ(std::string(TestAccount().path), DataPath("SAMPLE.CKB"));
}
