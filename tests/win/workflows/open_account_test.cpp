// Opening an account: the list, the load, the view and the scroll position.
#include <cstring>

#include "core/register.h"
#include "storage/account_file.h"
#include "storage/acct_info.h"
#include "storage/app_paths.h"
#include "storage/read_only_media.h"
#include "shell/main_window.h"
#include "win/support/remove_tree.h"
#include "workflow_fixture.h"
#include "workflows/account_list.h"
#include "workflows/account_workflows.h"
#include "workflows/workflow_steps.h"
#include "register_view/save_account.h"
#include "win/support/test_window.h"

namespace {
// Opens and closes accounts through the real windows and files, and checks the ledger, grid,
// title, message boxes and bytes on disk. A test first writes its files into the data folder, then
// queues handlers for the dialogs to come, and then calls OpenAccount or OpenFile. The handlers
// must be queued first, because a dialog runs inside the opening call and what a handler saw is
// checked once that call returns. The later tests damage files on purpose and compare what is
// told, kept and written again.
constexpr int ListBox = 2110, FileNameLabel = 2113;

// LB_GETTEXT copies a whole entry without being told the buffer size, so an entry must fit in 128
// bytes with its terminator. If the list box is missing, the count is 0 and the result is empty.
std::vector<std::string> ListLines(HWND dialog) {
    std::vector<std::string> lines;
    HWND box = GetDlgItem(dialog, ListBox);
    int count = (int)SendMessageA(box, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        char text[128] = {};
        SendMessageA(box, LB_GETTEXT, i, (LPARAM)text);
        lines.push_back(text);
    }
    return lines;
}

std::vector<TestTransaction> Transactions(int count, bool reconciled = false) {
    // Static, so the key texts are still there after the function returns. A later call writes the
    // same text at the same index, so earlier lists are not upset. The array limits count to 64,
    // and above 30 the keys stop being real November days.
    static char keys[64][9];
    std::vector<TestTransaction> list;
    for (int i = 0; i < count; i++) {
        std::snprintf(keys[i], sizeof keys[i], "202611%02d", i + 1);
        list.push_back({keys[i], 1.0, 0.0, reconciled, "Item"});
    }
    return list;
}

// Setting the selection from code does not make a list box notify its dialog. The notification is
// therefore sent by hand, with the list's id in the low word and the code in the high word.
void SelectAndNotify(HWND dialog, int index, int code) {
    HWND box = GetDlgItem(dialog, ListBox);
    SendMessageA(box, LB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(ListBox, code), (LPARAM)box);
}
}  // namespace

using OpenExisting = WorkflowTest;

TEST_F(OpenExisting, ListShowsTheStoredNameAndTheFileName) {
    WriteAccount("CHECK1.CKB", "Tom's Checking");
    std::vector<std::string> lines;
    std::string fileName;
    int selected = -1;
    HWND focus = nullptr, box = nullptr;
    // Everything is read while the dialog is still up; once OK is clicked, the list, its selection
    // and the focus are gone.
    answers.HandleNextDialog(OnceActive([&](HWND dialog) {
        lines = ListLines(dialog);
        fileName = DialogAnswerer::ItemText(dialog, FileNameLabel);
        box = GetDlgItem(dialog, ListBox);
        selected = (int)SendMessageA(box, LB_GETCURSEL, 0, 0);
        focus = GetFocus();
        DialogAnswerer::Click(dialog, IDOK);
    }));
    // An empty name brings up the account list instead of opening a given file.
    OpenAccount(TestState(), OpenFor(""));
    EXPECT_EQ(lines, std::vector<std::string>{"Tom's Checking"});
    EXPECT_EQ(fileName, "CHECK1.CKB");
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(focus, box);
    EXPECT_TRUE(TestLedger().accountOpen);
    // The picked entry is the account opened.
    EXPECT_STREQ(TestAccount().header.accountName, "Tom's Checking");
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
}

TEST_F(OpenExisting, FurtherAccountsFollowTheKnownOnesAndSideFilesAreLeftOut) {
    // Written out of order on purpose. The expected list starts with CHECK1 and SAMPLE, then puts
    // CHECK2 before CHECK10, so the numbers are compared as numbers and not as text.
    WriteAccount("CHECK10.CKB", "Ten");
    WriteAccount("CHECK2.CKB", "Two");
    WriteAccount("SAMPLE.CKB", "Sample");
    WriteAccount("CHECK1.CKB", "One");
    // The length 4 is given because the text contains zero bytes; without it the string would end
    // after the first byte. The file shares the account extension, yet the count below stays at 4
    // of the 5 files.
    WriteRaw("CHECK1I.CKB", std::string("\x08\0\0\0", 4));
    EXPECT_EQ(CountAccountFiles(), 4);
    std::vector<std::string> lines;
    std::string secondFile;
    answers.HandleNextDialog([&](HWND dialog) {
        lines = ListLines(dialog);
        // Index 3 is the fourth line, "Ten", so the label and the opened path must both name
        // CHECK10.CKB.
        SelectAndNotify(dialog, 3, LBN_SELCHANGE);
        secondFile = DialogAnswerer::ItemText(dialog, FileNameLabel);
        DialogAnswerer::Click(dialog, IDOK);
    });
    OpenAccount(TestState(), OpenFor(""));
    EXPECT_EQ(lines, (std::vector<std::string>{"One", "Sample", "Two", "Ten"}));
    EXPECT_EQ(secondFile, "CHECK10.CKB");
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK10.CKB"));
}

TEST_F(OpenExisting, DoubleClickOpensAtOnce) {
    WriteAccount("CHECK1.CKB", "One");
    WriteAccount("SAMPLE.CKB", "Sample");
    // No button is clicked here: the double-click notification itself has to end the dialog and
    // open the account.
    answers.HandleNextDialog([&](HWND dialog) {
        SelectAndNotify(dialog, 1, LBN_SELCHANGE);  // the first click of the two
        SelectAndNotify(dialog, 1, LBN_DBLCLK);
    });
    OpenAccount(TestState(), OpenFor(""));
    EXPECT_EQ(std::string(TestAccount().path), DataPath("SAMPLE.CKB"));
    EXPECT_NE(WindowTitle().find("Sample"), std::string::npos);
}

TEST_F(OpenExisting, CancelKeepsTheOpenAccountAndItsPath) {
    // The two transactions make a lost ledger visible: Count would no longer be 2 if Cancel had
    // emptied it or loaded the empty SAMPLE.CKB.
    WriteAccount("CHECK1.CKB", "One", Transactions(2));
    WriteAccount("SAMPLE.CKB", "Sample");
    OpenFile("CHECK1.CKB");
    std::string title = WindowTitle();
    answers.HandleNextDialog(ClickButton(IDCANCEL));
    OpenAccount(TestState(), OpenFor(""));
    EXPECT_TRUE(TestLedger().accountOpen);
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
    EXPECT_EQ(WindowTitle(), title);
    EXPECT_EQ(TestLedger().Count(), 2u);
}

TEST_F(OpenExisting, AnEmptyListSaysSoAndKeepsTheOpenAccount) {
    WriteAccount("CHECK1.CKB", "One");
    OpenFile("CHECK1.CKB");
    DeleteFileA(DataPath("CHECK1.CKB").c_str());  // gone behind the program's back
    // With no file left to list, a message box takes the place of the dialog, so no handler is
    // queued. The open account lives on in memory with its old path.
    OpenAccount(TestState(), OpenFor(""));
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "There are no accounts to select. Create an account first.");
    EXPECT_EQ(answers.Boxes()[0].caption, "No Accounts Found");
    EXPECT_TRUE(TestLedger().accountOpen);
    EXPECT_EQ(std::string(TestAccount().path), DataPath("CHECK1.CKB"));
}

TEST_F(OpenExisting, NewMarkerOpensNothing) {
    WriteAccount("CHECK1.CKB", "One");
    OpenAccount(TestState(), OpenFor("new"));
    EXPECT_FALSE(TestLedger().accountOpen);
}

TEST_F(OpenExisting, ThirtyTransactionsOpenScrolledToTheEndInTheCurrentView) {
    WriteAccount("CHECK1.CKB", "One", Transactions(30));
    // The view and its menu id start at the opposite of what is expected, so the checks below show
    // that opening changed them.
    TestLedger().currentView = false;
    ViewMenuId = 1011;
    OpenFile("CHECK1.CKB");
    EXPECT_TRUE(TestLedger().currentView);
    EXPECT_EQ(ViewMenuId, 1012);
    EXPECT_EQ(GetMenuState(g_hMenu, 1012, MF_BYCOMMAND) & MF_CHECKED, (UINT)MF_CHECKED);
    EXPECT_EQ(GetMenuState(g_hMenu, 1011, MF_BYCOMMAND) & MF_CHECKED, 0u);
    // 30 transactions less 18 visible rows gives a top index of 12, and row 0 then holds
    // transaction 13.
    EXPECT_EQ(TestRows().topIndex, 12);  // transactions 13 to 30 in the first 18 rows
    ASSERT_NE(TestRows().rowNodes[0], nullptr);
    EXPECT_STREQ(TestRows().rowNodes[0]->record.dateKey, "20261113");
    // Control ids count seven per row from 1130, and column 1 is the date. Row 17 gives 1130 + 119
    // + 1 = 1250, the last visible row, showing transaction 30.
    EXPECT_EQ(ControlText(1130 + 7 * 17 + 1), "11/30/26");
}

TEST_F(OpenExisting, NotAnAccountFileIsRefused) {
    // 4 + 124 makes 128 bytes, exactly the size of an account header. The file is thus refused for
    // its contents and not for being too short.
    WriteRaw("CHECK1.CKB", std::string("\x08\0\0\0", 4) + std::string(124, 'x'));
    OpenFile("CHECK1.CKB");
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "This is not a Checkbook file or the file has been damaged.");
    EXPECT_EQ(answers.Boxes()[0].caption, "File Type Error");
    EXPECT_FALSE(TestLedger().accountOpen);
}

TEST_F(OpenExisting, ADamagedFileStillAppearsInTheListSoItCanBeDeleted) {
    // Five bytes cannot hold a header, yet the file must still give one line in the list.
    WriteRaw("CHECK1.CKB", "short");
    std::vector<std::string> lines;
    answers.HandleNextDialog([&](HWND dialog) {
        lines = ListLines(dialog);
        DialogAnswerer::Click(dialog, IDCANCEL);
    });
    OpenAccount(TestState(), OpenFor(""));
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(OpenExisting, ABalanceTooLargeToShowIsReportedAndTheAccountStaysOpen) {
    struct Case {
        bool reconciled;
        const char* text;
    } cases[] = {
        {true,
         "The opening balance will be too large to display correctly. This transaction with this "
         "amount cannot be reconciled (R)."},
        {false, "The ending balance will be too large to display correctly."},
    };
    // Eleven deposits of 999,999.99 add up to 10,999,999.89. Reconciled ones count towards the
    // opening balance and the others towards the ending balance, which decides the text. Exactly
    // one box may appear, and it does not stop the opening.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        answers.Clear();
        std::vector<TestTransaction> big;
        static const char* keys[] = {"20261101", "20261102", "20261103", "20261104", "20261105", "20261106",
                                     "20261107", "20261108", "20261109", "20261110", "20261111"};
        for (const char* key : keys) big.push_back({key, 0.0, 999999.99, c.reconciled, "big"});
        WriteAccount("CHECK1.CKB", "Big", big);
        OpenFile("CHECK1.CKB");
        ASSERT_EQ(answers.Boxes().size(), 1u);
        EXPECT_EQ(answers.Boxes()[0].text, c.text);
        EXPECT_EQ(answers.Boxes()[0].caption, "Data Entry Error");
        EXPECT_TRUE(TestLedger().accountOpen);
        EXPECT_NE(WindowTitle().find("Big"), std::string::npos);
    }
}

TEST_F(OpenExisting, OpeningLoadsTheSideFileAndCreatesAMissingOne) {
    WriteAccount("CHECK1.CKB", "One");
    ASSERT_FALSE(Exists("CHECK1I.CKB"));
    OpenFile("CHECK1.CKB");
    // 16 bytes of header plus seven empty texts, each stored as a 4-byte length of zero: 16 + 7 *
    // 4 = 44.
    EXPECT_EQ(ReadRaw("CHECK1I.CKB").size(), 44u);
}

TEST_F(OpenExisting, CloseAccountEmptiesGridTitleAndRegister) {
    WriteAccount("CHECK1.CKB", "One", Transactions(3));
    OpenFile("CHECK1.CKB");
    // Proves that the grid was filled; without this, the empty cell checked after closing would
    // mean nothing.
    ASSERT_EQ(ControlText(1130 + 1), "11/01/26");
    CloseAccount(TestState());
    EXPECT_FALSE(TestLedger().accountOpen);
    EXPECT_EQ(TestLedger().visibleCount, 0);
    EXPECT_EQ(TestLedger().Count(), 0u);
    EXPECT_EQ(ControlText(1130 + 1), "");
    EXPECT_EQ(TestRows().rowNodes[0], nullptr);
    EXPECT_EQ(WindowTitle().find("One"), std::string::npos);
}

TEST_F(OpenExisting, DiskReadyWhenTheCurrentFolderCanBeSearched) {
    // Zero means ready, and in that case no message is shown.
    EXPECT_EQ(CheckDiskReady(), 0);
    EXPECT_TRUE(answers.Boxes().empty());
}

namespace {
// A side file as the program writes it: the version header, then the seven
// texts, each scrambled with the stored key.
std::string SideFileOf(const std::vector<std::string>& texts) {
    static const unsigned char key[9] = {0x3B, 0xA7, 0x15, 0xC9, 0x62, 0x0E, 0xD4, 0x81, 0x5F};
    // Writes the lowest byte first whatever the machine's own order, so 8 becomes 08 00 00 00.
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // The header takes 4 + 8 + 4 = 16 bytes, a figure the test that cuts the file short relies on.
    std::string bytes = le32(8) + "VESKORAN" + le32(0xEF11ABCDu);
    for (const std::string& text : texts) {
        std::string stored = text;
        // The key starts again at its first byte for each text and repeats after nine characters.
        // The subtraction wraps within a byte: 'a' (0x61) less 0xA7 is stored as 0xBA.
        for (size_t p = 0; p < stored.size(); ++p) stored[p] = char((unsigned char)stored[p] - key[p % 9]);
        // The length goes in front of the text and is not scrambled itself.
        bytes += le32((uint32_t)stored.size()) + stored;
    }
    return bytes;
}

class DamagedFilesAtOpen : public WorkflowTest {
protected:
    void SetUp() override {
        WorkflowTest::SetUp();
        // A Backup folder left by an earlier run would upset the checks on whether a copy was
        // kept.
        RemoveTree(DataFolderPath + "Backup");
    }
    void TearDown() override {
        // The flag is shared by the whole program, so it is switched off first; left on, it would
        // make later tests refuse to write.
        SetReadOnlyMedia(false);
        CloseAccount(TestState());
        RemoveTree(DataFolderPath + "Backup");
        WorkflowTest::TearDown();
    }
    // Empties the record as it reads it, so each call returns just the boxes shown since the last
    // one, as "[caption] text".
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts = answers.CaptionsAndTexts();
        answers.Clear();
        return texts;
    }
};
}  // namespace

// A file that ends inside its last transaction opens with the whole ones; the
// file as it was is kept first, and the save that follows leaves the torn one out.
TEST_F(DamagedFilesAtOpen, ATornLastTransactionIsToldAndTheFileAsItWasIsKept) {
    struct Case {
        bool readOnly;
        const char* told;
        bool kept;
    };
    const Case cases[] = {
        {false,
         "[Incomplete Transaction] The last transaction of Household (CHECK1.CKB) is incomplete; the file as it "
         "was is kept in CKdata\\Backup as CHECK1-damaged-2026-12-21.CKB.\nThe account opens with its complete "
         "transactions.",
         true},
        {true,
         "[Incomplete Transaction] The last transaction of Household (CHECK1.CKB) is incomplete. The account is "
         "on read-only media, so nothing is written: the file stays as it is.\nThe account opens with its "
         "complete transactions.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readOnly ? "read-only media" : "writable");
        // The previous pass leaves its account open, so it is closed before its file is replaced.
        CloseAccount(TestState());
        RemoveTree(DataFolderPath + "Backup");
        WriteAccount("CHECK1.CKB", "Household", Transactions(3));
        const std::string whole = ReadRaw("CHECK1.CKB");
        // Three transactions make 128 + 3 * 128 = 512 bytes. Taking one byte off leaves the third
        // record at 127, so two whole ones remain.
        const std::string torn = whole.substr(0, whole.size() - 1);
        WriteRaw("CHECK1.CKB", torn);
        SetReadOnlyMedia(c.readOnly);
        OpenFile("CHECK1.CKB");
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.told});
        ASSERT_TRUE(TestLedger().accountOpen);
        EXPECT_EQ(TestLedger().Count(), 2u);
        // A missing file reads as empty text, which is what the read-only case expects. Comparing
        // inside EXPECT_TRUE keeps a failure from printing the binary contents.
        EXPECT_TRUE(ReadRaw("Backup\\CHECK1-damaged-2026-12-21.CKB") == (c.kept ? torn : "")) << "the kept copy";
        // On read-only media not even the folder may be created.
        EXPECT_EQ(Exists("Backup"), c.kept);
        if (c.readOnly) {
            EXPECT_TRUE(ReadRaw("CHECK1.CKB") == torn) << "the account file changed";
            continue;
        }
        EXPECT_TRUE(TestSave());
        // The header and the first two records, 384 bytes, must equal the original byte for byte;
        // the torn third one is gone.
        EXPECT_TRUE(ReadRaw("CHECK1.CKB") == whole.substr(0, 128 + 2 * 128)) << "the saved file";
        CloseAccount(TestState());
        OpenFile("CHECK1.CKB");
        EXPECT_TRUE(BoxTexts().empty()) << "told once: the saved file is whole";
    }
}

// The texts before the damage are kept, the user is told once which
// account's info was cut short and where the damaged original is.
TEST_F(DamagedFilesAtOpen, ADamagedSideFileIsToldOnceWithWhereTheOriginalIsKept) {
    WriteAccount("CHECK1.CKB", "Household", Transactions(2));
    std::string whole = SideFileOf({"Bank", "Road", "555", "0042", "Checking", "1.5", "Notes"});
    // 16 for the header, 8 each for "Bank" and "Road" (a 4-byte length and four characters), then
    // 5: the third length and one of the three characters of "555".
    std::string damaged = whole.substr(0, 16 + 8 + 8 + 5);  // ends inside the third text
    WriteRaw("CHECK1I.CKB", damaged);
    OpenFile("CHECK1.CKB");
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{
                  "[Damaged Account Info] The Account Info of Household (CHECK1I.CKB) could not be "
                  "read in full: Phone, Account #, Account Type, Interest Rate and Notes are empty."
                  "\nThe file as it was is kept in CKdata\\Backup as CHECK1-damaged-2026-12-21I.CKB."});
    EXPECT_EQ(ReadRaw("Backup\\CHECK1-damaged-2026-12-21I.CKB"), damaged);
    EXPECT_EQ(TestAccount().info.strings[0], "Bank");
    EXPECT_EQ(TestAccount().info.strings[1], "Road");
    EXPECT_EQ(TestAccount().info.strings[2], "");
    // Opening already rewrites the side file: the two whole texts stay and the other five become
    // empty. The second opening below therefore finds nothing to report.
    EXPECT_EQ(ReadRaw("CHECK1I.CKB"), SideFileOf({"Bank", "Road", "", "", "", "", ""}));
    CloseAccount(TestState());
    OpenFile("CHECK1.CKB");
    EXPECT_TRUE(BoxTexts().empty()) << "told once: the file was written again";
}
