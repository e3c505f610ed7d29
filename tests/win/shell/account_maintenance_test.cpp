// Options > Password Protect (create, change, remove) and File > Account Info,
// answered through their dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/register.h"
#include "main_window_fixture.h"
#include "storage/password_verifier.h"
#include "storage/acct_info.h"
#include "storage/replace_file_win.h"
#include "win/support/dialog_answerer.h"
#include "workflows/options_commands.h"
#include "win/support/test_window.h"

namespace {
// The set messages end by saying what reinstalling means on a stick.
#define TILLORY_RESET_NOTE                                                                       \
    "\n\nThat is: delete CKoptions\\Options.dta beside Tillory.exe. Your accounts stay as they " \
    "are; the other options go back to their defaults."
const char* const SetText =
    "Your password has been set. If you forget your password,\nyou can reset it by reinstalling "
    "Tillory." TILLORY_RESET_NOTE;

// Each test starts with no password and a created main window. Answers are queued in the order the
// dialogs will come up and Run then sends the command, so every Answer belonging to a command must
// stand before its Run.
class PasswordCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The iteration count outlasts a single test, so TearDown puts the default back. Otherwise
        // later tests would make their verifiers with 1000 iterations.
        SetPasswordIterationsForNewVerifiers(1000);  // the same checks, only quicker
        SetPasswordVerifier("");
        ASSERT_NE(Create(), nullptr);
    }
    void TearDown() override {
        SetPasswordVerifier("");
        SetPasswordIterationsForNewVerifiers(DefaultPasswordIterations);
        MainWindowTest::TearDown();
    }
    // The next dialog: its caption is noted, the texts typed, the button pressed.
    void Answer(const std::string& first, const std::string& second = "", int button = IDOK) {
        // The handler runs later, inside Run, when the parameters of Answer are gone, so the texts
        // and the button are captured by value.
        answerer.HandleNextDialog([this, first, second, button](HWND dialog) {
            char caption[64] = {};
            GetWindowTextA(dialog, caption, sizeof caption);
            captions.push_back(caption);
            SetDlgItemTextA(dialog, 2300, first.c_str());
            // Some of the dialogs have a single edit field. The check lets one helper serve both
            // kinds, and a second text meant for a one-field dialog is dropped.
            if (GetDlgItem(dialog, 2301)) SetDlgItemTextA(dialog, 2301, second.c_str());
            DialogAnswerer::Click(dialog, button);
        });
    }
    // SendMessage returns only when the command has been handled, so by then its dialogs have come
    // and gone. A handler still pending means fewer dialogs appeared than were queued, and an
    // unexpected dialog means more did.
    void Run(int id) {
        SendMessageA(window, WM_COMMAND, id, 0);
        EXPECT_EQ(answerer.PendingDialogHandlers(), 0u);
        EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
    }
    DialogAnswerer answerer;
    std::vector<std::string> captions;
};
}  // namespace

// The empty and the nine-character entries are refused at the first dialog, so no confirmation
// follows them. "secret1" passes and brings up the confirmation, where "secret2" sends the command
// back to the first dialog. The last pair agrees, which makes six captions and four messages.
TEST_F(PasswordCommandTest, CreateAsksTwiceRefusesBadLengthsAndMismatchesThenSetsTheVerifier) {
    Answer("");           // empty
    Answer("123456789");  // nine characters
    Answer("secret1");
    Answer("secret2");  // confirmation differs
    Answer("secret1");
    Answer("secret1");
    Run(1035);
    EXPECT_EQ(captions, (std::vector<std::string>{"Create Password", "Create Password", "Create Password",
                                                  "Confirm Password", "Create Password", "Confirm Password"}));
    EXPECT_EQ(answerer.Texts(),
              (std::vector<std::string>{"Your password needs to be between 1 to 8 characters long.",
                                        "Your password needs to be between 1 to 8 characters long.",
                                        "The two passwords you entered do not match.\nTry again.", SetText}));
    EXPECT_TRUE(HasPasswordSet());
    EXPECT_TRUE(VerifyPassword("secret1"));
    EXPECT_FALSE(VerifyPassword("secret2"));
    // The plain text is nowhere in the options record.
    const OptionsRecord& record = OptionsData();
    // Built with an explicit length, the string takes in the whole record. A zero byte does not
    // end the search early.
    std::string bytes(reinterpret_cast<const char*>(&record), sizeof record);
    EXPECT_EQ(bytes.find("secret1"), std::string::npos);
}

TEST_F(PasswordCommandTest, CreateWhenOneIsSetPointsToChangeAndCancelSetsNothing) {
    // A text of acceptable length is typed before Cancel, so it is the button and not the length
    // check that keeps the password from being set.
    Answer("abc", "", IDCANCEL);
    Run(1035);
    EXPECT_FALSE(HasPasswordSet());
    EXPECT_TRUE(answerer.Boxes().empty());

    SetPasswordVerifier("abc");
    // Without this the answerer would still hold what the first run recorded, and the count of
    // boxes below is meant for the second run alone.
    answerer.Clear();
    Run(1035);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "You already have a password.\nSelect \"Change Password\" instead.");
    EXPECT_TRUE(VerifyPassword("abc"));
}

// Each refusal starts again at the first dialog. "wrong" fails against the stored password, an
// empty new text and an empty old text each give their own length message, and "neu" fails only at
// the confirmation. Only the last pair, "new" twice, replaces "old".
TEST_F(PasswordCommandTest, ChangeChecksTheOldPasswordAndTheNewOnesLengthAndConfirmation) {
    SetPasswordVerifier("old");
    Answer("wrong", "new");
    Answer("old", "");
    Answer("", "new");
    Answer("old", "new");
    Answer("neu");  // confirmation differs
    Answer("old", "new");
    Answer("new");
    Run(1036);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Change Password", "Change Password", "Change Password", "Change Password",
                                        "Confirm New Password", "Change Password", "Confirm New Password"}));
    EXPECT_EQ(answerer.Texts(),
              (std::vector<std::string>{
                  "The old password you entered is not correct.",
                  "Your new password needs to be between 1 to 8 characters long.",
                  "Your old password needs to be between 1 to 8 characters long.",
                  "The two passwords you entered do not match.",
                  "Your new password has been set. If you forget your password,\nyou can reset it by "
                  "reinstalling Tillory." TILLORY_RESET_NOTE}));
    EXPECT_TRUE(VerifyPassword("new"));
    EXPECT_FALSE(VerifyPassword("old"));
}

// Both commands stop at a message box. The empty caption list shows that no password dialog was
// opened first.
TEST_F(PasswordCommandTest, ChangeOrRemoveWithoutAPasswordSayWhatToDo) {
    Run(1036);
    Run(1037);
    EXPECT_EQ(answerer.Texts(),
              (std::vector<std::string>{"You do not have a password.\nSelect \"Create Password\" instead.",
                                        "You have not created a password."}));
    EXPECT_TRUE(captions.empty());
}

TEST_F(PasswordCommandTest, RemoveNeedsThePasswordAndAYes) {
    SetPasswordVerifier("pin");
    Answer("pin");
    // The right password alone must not remove anything: after a No the verifier still accepts
    // "pin".
    answerer.AnswerNextMessageBox(IDNO);
    Run(1037);
    EXPECT_TRUE(VerifyPassword("pin"));

    answerer.Clear();
    Answer("PIN");  // case counts
    Answer("pin");
    Run(1037);
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"The password you entered is not correct.",
                                                          "Are you sure you want to remove password protection?",
                                                          "Password protection has been removed."}));
    EXPECT_FALSE(HasPasswordSet());
}

namespace {
// The verifier block of Options.dta as it is on disk.
std::string StoredVerifier() {
    // The result is empty when the file is missing or its size differs from the record. Otherwise
    // substr runs from the verifier to the end of the file, so comparing it with VerifierInMemory
    // needs passwordVerifier to be the record's last member with no padding after it.
    std::ifstream in(OptionsFilePath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string file = bytes.str();
    return file.size() == sizeof(OptionsRecord) ? file.substr(offsetof(OptionsRecord, passwordVerifier)) : "";
}
std::string VerifierInMemory() {
    const PasswordVerifier& v = OptionsData().passwordVerifier;
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}
const std::string NoVerifier(sizeof(PasswordVerifier), '\0');
}  // namespace

// The file is compared with memory straight after each command, while the window is still open. A
// write put off until closing would therefore fail here.
TEST_F(PasswordCommandTest, CreateChangeAndRemoveWriteOptionsAtOnce) {
    Answer("first");
    Answer("first");
    Run(1035);
    ASSERT_TRUE(HasPasswordSet());
    EXPECT_EQ(StoredVerifier(), VerifierInMemory()) << "Create Password left the file as it was";

    Answer("first", "second");
    Answer("second");
    Run(1036);
    ASSERT_TRUE(VerifyPassword("second"));
    EXPECT_EQ(StoredVerifier(), VerifierInMemory()) << "Change Password left the file as it was";

    Answer("second");
    Run(1037);
    ASSERT_FALSE(HasPasswordSet());
    EXPECT_EQ(StoredVerifier(), NoVerifier) << "Remove Password left the file as it was";
}

// Create, change and remove each run once with a failing file replacement. In each case the
// password in memory and the verifier on disk must both stay as they were before the command.
TEST_F(PasswordCommandTest, AFailedWriteIsReportedAndTheOldPasswordStays) {
    FileFaultPlan replaceFails;
    replaceFails.failReplace = true;
    std::string before = StoredVerifier();
    SaveChangedOptions(TestAccount().path);  // no other change waits to be saved: only the password's write fails

    Answer("first");
    Answer("first");
    // The fault is set just before the command and cleared right after it. The next creation needs
    // a working replacement, as it provides the password that the later steps try to change and
    // remove.
    SetFileFaultPlan(replaceFails);
    Run(1035);
    ClearFileFaultPlan();
    EXPECT_EQ(answerer.Texts().back(),
              "Your password could not be saved in Options.dta.\nNo password has been set.");
    EXPECT_FALSE(HasPasswordSet());
    EXPECT_EQ(StoredVerifier(), before);

    Answer("old");
    Answer("old");
    Run(1035);
    ASSERT_TRUE(VerifyPassword("old"));
    // This copy is the baseline for both the failed change and the failed removal, since neither
    // may alter the file.
    std::string stored = StoredVerifier();

    answerer.Clear();
    Answer("old", "new");
    Answer("new");
    SetFileFaultPlan(replaceFails);
    Run(1036);
    ClearFileFaultPlan();
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"Your new password could not be saved in "
                                                          "Options.dta.\nYour old password is still in force."}));
    EXPECT_TRUE(VerifyPassword("old"));
    EXPECT_FALSE(VerifyPassword("new"));
    EXPECT_EQ(StoredVerifier(), stored);

    answerer.Clear();
    Answer("old");
    SetFileFaultPlan(replaceFails);
    Run(1037);
    ClearFileFaultPlan();
    EXPECT_EQ(answerer.Texts(),
              (std::vector<std::string>{
                  "Are you sure you want to remove password protection?",
                  "Options.dta could not be written.\nPassword protection has not been removed."}));
    EXPECT_TRUE(VerifyPassword("old"));
    EXPECT_EQ(StoredVerifier(), stored);
}

// This uses the base fixture, which has no answerer of its own, so the test makes one. The
// assertion on accountOpen secures the precondition, because an open account would make the
// command a different case.
TEST_F(MainWindowTest, AccountInfoWithoutAnOpenAccountShowsNothing) {
    ASSERT_NE(Create(), nullptr);
    ASSERT_FALSE(TestLedger().accountOpen);
    DialogAnswerer answerer;
    SendMessageA(window, WM_COMMAND, 1038, 0);
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
    EXPECT_TRUE(answerer.Boxes().empty());
}
