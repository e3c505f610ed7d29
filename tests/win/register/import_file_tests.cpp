// File > Import after the open dialog, in the real main window: the column
// step, the preview's check boxes, a damaged file, and a save that fails.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <fstream>

#include "core/description_index.h"
#include "core/register.h"
#include "grid_fixture.h"
#include "storage/account_file.h"
#include "workflows/import_dialogs.h"
#include "workflows/import_transactions.h"
#include "register_view/undo_commands.h"
#include "win_base/main_window_state.h"
#include "storage/account_file.h"
#include "storage/replace_file_win.h"
#include "storage/import_memory_win.h"
#include "storage/addition_file_win.h"
#include "win/support/test_window.h"

namespace {
// Dialog answers are queued before ImportFile is called, one handler for each dialog in the order
// they will open, since the import runs its dialogs before it returns. What the handlers read is
// added to the vectors below and is not reset between imports, so a test with several imports
// either expects the joined list or clears the vector in between.
class ImportFileTest : public GridTest {
protected:
    // Takes the fault plan away first, so that a test which ended early on an ASSERT cannot leave
    // writes failing for the base teardown or the next test.
    void TearDown() override {
        ClearFileFaultPlan();
        DeleteFileA(statement_.c_str());
        GridTest::TearDown();
    }
    // Every call replaces the statement under the same path, so a test can play several downloads
    // in turn. Binary mode keeps the \r\n of the test texts as they are; text mode would turn each
    // into \r\r\n. The stream is a temporary, closed at the end of its statement, so the file is
    // complete before ImportFile opens it.
    void Write(const std::string& text) {
        statement_ = accountPath_ + ".statement";
        std::ofstream(statement_, std::ios::binary) << text;
    }
    // The preview's rows as "checked|status|description", then it is answered
    // after the given rows are unchecked.
    void AnswerPreview(std::vector<int> uncheck = {}, int button = IDOK) {
        // The handler runs after this method has returned, so uncheck and button are captured by
        // value; references to them would dangle.
        answerer_.HandleNextDialog([this, uncheck, button](HWND dialog) {
            char caption[64] = {};
            GetWindowTextA(dialog, caption, sizeof caption);
            captions_.push_back(caption);
            char notes[2048] = {};
            GetDlgItemTextA(dialog, PreviewNotesId, notes, sizeof notes);
            notes_.push_back(notes);
            HWND list = GetDlgItem(dialog, PreviewListId);
            int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                char status[64] = {}, description[128] = {}, note[256] = {}, amount[32] = {};
                LVITEMA item = {};
                // One LVITEMA serves all four reads. Column, buffer and buffer size must be set
                // anew before each message, or the text would land in the buffer of the column
                // read before.
                item.iSubItem = 3, item.pszText = amount, item.cchTextMax = sizeof amount;
                SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
                amounts_.push_back(amount);
                item.iSubItem = 4, item.pszText = status, item.cchTextMax = sizeof status;
                SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
                item.iSubItem = 2, item.pszText = description, item.cchTextMax = sizeof description;
                SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
                item.iSubItem = 5, item.pszText = note, item.cchTextMax = sizeof note;
                SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
                // A list view keeps the check box as a state image index in bits 12 to 15: 1 is
                // unchecked, 2 is checked. A checked row thus gives 0x2000, and 0x2000 >> 12 is 2.
                LRESULT state = SendMessageA(list, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK);
                // Recorded before any row is unchecked below, so rows_ tells how the preview
                // opened, not what was imported. The note is added only when there is one, which
                // keeps the usual row at three parts.
                rows_.push_back(std::string((state >> 12) == 2 ? "checked" : "unchecked") + "|" + status + "|" +
                                description + (note[0] ? std::string("|") + note : std::string()));
            }
            // As the user unchecks a row: selects it and presses Space.
            for (int i : uncheck) {
                // Item -1 means every item, and a state of 0 under this mask clears the selection.
                // Without it a row selected earlier would still be selected when Space arrives.
                LVITEMA none = {};
                none.stateMask = LVIS_SELECTED;
                SendMessageA(list, LVM_SETITEMSTATE, -1, reinterpret_cast<LPARAM>(&none));
                LVITEMA one = {};
                one.stateMask = one.state = LVIS_SELECTED | LVIS_FOCUSED;
                SendMessageA(list, LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&one));
                // Space toggles the box, so uncheck must name rows that open checked; a row that
                // is already unchecked would be switched on.
                SendMessageA(list, WM_KEYDOWN, VK_SPACE, 0);
            }
            DialogAnswerer::Click(dialog, button);
        });
    }
    // The pick: its lines and the one selected as it opens, then line pick is taken.
    void AnswerPick(int pick) {
        // Queued like the preview's handler, and ahead of it, because the pick comes before the
        // preview.
        answerer_.HandleNextDialog([this, pick](HWND dialog) {
            HWND list = GetDlgItem(dialog, PickListId);
            const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                char line[128] = {};
                SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
                pickLines_.push_back(line);
            }
            // Read before LB_SETCURSEL below, which would otherwise make this the test's own pick
            // instead of the line the dialog opened on.
            preselected_ = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
            pickLead_ = DialogAnswerer::ItemText(dialog, PickLeadId);
            // LB_SETCURSEL sends the dialog no selection notice, so the pick has to be taken from
            // the list when OK is clicked.
            SendMessageA(list, LB_SETCURSEL, pick, 0);
            DialogAnswerer::Click(dialog, IDOK);
        });
    }
    // Reads the memory back from disk, so it proves what was written and not what the program
    // still holds. A failed load is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    ImportMemory Remembered() {
        ImportMemoryLoad load = LoadImportMemory(accountPath_, "20270101");
        EXPECT_TRUE(load.message.ok) << load.message.text;
        return load.memory;
    }
    std::string statement_;
    std::vector<std::string> captions_, rows_, notes_, amounts_, pickLines_;
    // Stays -1 when no pick list was shown; LB_GETCURSEL also gives -1 when no line is selected.
    int preselected_ = -1;
    std::string pickLead_;
};

// Three transactions, out of date order on purpose: -1.00 on 01/03, -5.00 on 01/10 and 25.00 on
// 01/02. The first equals the T2 of a register made with Numbered(5), the same day and amount, and
// so serves as the duplicate.
const char* const Qif =
    "!Type:Bank\r\nD01/03/2024\r\nT-1.00\r\nPT2\r\n^\r\nD01/10/2024\r\nT-5.00\r\nPCorner shop\r\n^\r\n"
    "D01/02/2024\r\nT25.00\r\nPRefund\r\n^\r\n";
}  // namespace

TEST_F(ImportFileTest, UncheckedRowsStayOutAndTheRestGoWhereTheySort) {
    OpenAccount(Numbered(5));  // T0 .. T4 on 2024-01-01 .. 05, 1.00 each
    Write(Qif);
    // Row 2 is Refund, counted from 0 in the order of the file. With T2 unchecked from the start,
    // one of the three rows is left to import.
    AnswerPreview({2});
    ImportFile(TestState(), statement_);
    // A handler still waiting would mean that its dialog never opened, and the lists it fills
    // would be empty for the wrong reason.
    EXPECT_EQ(answerer_.PendingDialogHandlers(), 0u);
    EXPECT_EQ(captions_, std::vector<std::string>{"Import - Preview"});
    // The preview keeps the order of the file: Refund of 01/02 is last here. It reads as checked
    // because the row was recorded before the handler unchecked it.
    EXPECT_EQ(rows_, (std::vector<std::string>{"unchecked|already in the register|T2", "checked|new|Corner shop",
                                               "checked|new|Refund"}));
    EXPECT_EQ(answerer_.Texts(), std::vector<std::string>{"1 transaction has been imported."});
    // Corner shop of 01/10 sorts behind T4 of 01/05, so it is last both in the list and in the
    // file, where it is record 5.
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2", "T3", "T4", "Corner shop"}));
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 6u);
    EXPECT_STREQ(saved[5].description, "Corner shop");
    EXPECT_FALSE(IsReconciled(saved[5]));
    // The import has saved the account itself, so nothing is left to save.
    EXPECT_FALSE(TestLedger().Modified());
}

TEST_F(ImportFileTest, AFailedSaveLeavesTheImportInTheRegisterMarkedModified) {
    OpenAccount(Numbered(3));
    std::vector<TransRecord> before = SavedRecords();
    Write(Qif);
    AnswerPreview();
    FileFaultPlan plan;
    // Lets the first write under the plan fail. The plan is set only after the account and the
    // statement are written, so it meets the import's own save.
    plan.failWriteNumber = 1;
    SetFileFaultPlan(plan);
    ImportFile(TestState(), statement_);
    // Cleared before the checks, which read files again.
    ClearFileFaultPlan();
    ASSERT_EQ(answerer_.Texts().size(), 1u);
    EXPECT_EQ(answerer_.Texts()[0], SaveErrorText);
    // Nothing remembered for records that are not in the saved account.
    EXPECT_EQ(GetFileAttributesA(AdditionFilePath(accountPath_, "imports").c_str()), INVALID_FILE_ATTRIBUTES);
    // Refund has the date of T1, 01/02, and goes behind it: on equal dates the imported row
    // follows the one already there. The list shows five rows while the file still has the three
    // from before.
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "Refund", "T2", "Corner shop"}));
    EXPECT_TRUE(TestLedger().Modified());
    EXPECT_TRUE(TestAccount().saveFailed);
    EXPECT_EQ(SavedRecords().size(), before.size());
}

TEST_F(ImportFileTest, ADamagedFileSaysWhichLineAndImportsNothing) {
    OpenAccount(Numbered(2));
    Write("!Type:Bank\r\nD01/03/2024\r\nT-1.00\r\n^\r\nD13/13/2024\r\nT-5.00\r\n^\r\n");
    ImportFile(TestState(), statement_);
    EXPECT_EQ(
        answerer_.Texts(),
        std::vector<std::string>{
            "Line 5: the date \"13/13/2024\" cannot be read as a date from 1980 to 2079.\nNothing was imported."});
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1"}));
    EXPECT_FALSE(TestLedger().Modified());
    EXPECT_EQ(SavedRecords().size(), 2u);
}

// A row without an amount is not imported as 0.00 and the user is told its
// line; an amount between cents is shown rounded, with a note.
TEST_F(ImportFileTest, RowsLeftOutAreSaidAndRoundedAmountsNoted) {
    OpenAccount(Numbered(1));
    Write("Date,Description,Debit,Credit\r\n2024-02-01,Pending,,\r\n2024-02-02,Fund,0.125,\r\n");
    AnswerPreview();
    ImportFile(TestState(), statement_);
    EXPECT_EQ(answerer_.PendingDialogHandlers(), 0u);
    EXPECT_EQ(rows_, std::vector<std::string>{"checked|new|Fund|the amount \"0.125\" is rounded to cents"});
    // The lines left out are told first, the count of imported transactions after that, so the
    // user gets two messages for one import.
    EXPECT_EQ(answerer_.Texts(), (std::vector<std::string>{
                                     "1 line of the file is not imported:\nLine 2: neither a debit nor a credit: "
                                     "the row is left out.",
                                     "1 transaction has been imported."}));
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "Fund"}));
}

TEST_F(ImportFileTest, AnUnknownCsvLayoutIsMappedByTheUser) {
    OpenAccount(Numbered(1));
    // None of these headings is one the import can place by itself, so the column step opens
    // before the preview. The two handlers are queued in that order.
    Write("When,Sum,What\r\n2024-02-01,-12.50,Lunch\r\n");
    answerer_.HandleNextDialog([this](HWND dialog) {
        char caption[64] = {};
        GetWindowTextA(dialog, caption, sizeof caption);
        captions_.push_back(caption);
        char sample[256] = {};
        GetDlgItemTextA(dialog, MappingSampleId, sample, sizeof sample);
        captions_.push_back(sample);
        // Item 0 is "(none)", then the columns in order.
        SendDlgItemMessageA(dialog, MappingDateId, CB_SETCURSEL, 1, 0);
        SendDlgItemMessageA(dialog, MappingAmountId, CB_SETCURSEL, 2, 0);
        SendDlgItemMessageA(dialog, MappingDescriptionId, CB_SETCURSEL, 3, 0);
        DialogAnswerer::Click(dialog, IDOK);
    });
    AnswerPreview();
    ImportFile(TestState(), statement_);
    // The sample text was pushed into captions_ too, so it stands between the two captions. It
    // numbers the columns from 1, the same numbers as the items chosen above.
    EXPECT_EQ(captions_,
              (std::vector<std::string>{"Import - Columns", "First row: 1: 2024-02-01; 2: -12.50; 3: Lunch;",
                                        "Import - Preview"}));
    EXPECT_EQ(rows_, std::vector<std::string>{"checked|new|Lunch"});
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "Lunch"}));
    ASSERT_EQ(SavedRecords().size(), 2u);
    // The sign picks the side: -12.50 is stored as a payment of 12.5, without the minus.
    EXPECT_EQ(SavedRecords()[1].payment, 12.5);
}

// Typing after an import completes the imported descriptions too.
TEST_F(ImportFileTest, ImportedDescriptionsAreOfferedForCompletion) {
    OpenAccount(Numbered(2));
    Write(Qif);
    AnswerPreview();
    ImportFile(TestState(), statement_);
    ASSERT_EQ(answerer_.Texts(), std::vector<std::string>{"2 transactions have been imported."});
    // The account is not opened again in between, so the import itself must have put its
    // descriptions into the index. The lower case "corn" finds "Corner shop", and the entry brings
    // its payment of 5.00 along.
    const DescriptionEntry* found = TestAccount().descriptions.Complete("corn");
    ASSERT_NE(found, nullptr) << "no completion for an imported description";
    EXPECT_EQ(found->text, "Corner shop");
    EXPECT_EQ(found->payment, 5.0);
}

namespace {
// One bank statement in the SGML form of OFX, where single values such as CURDEF and ACCTID have
// no closing tag and the groups around them do. The ledger balance is the same in every file made
// here: 500.00 on 20240229, which the memory keeps as 50000 cents.
std::string Ofx(const char* account, const std::string& transactions, const char* type = "CHECKING") {
    return std::string(
               "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS>"
               "<CURDEF>USD<BANKACCTFROM><BANKID>021000021<ACCTID>") +
           account + "<ACCTTYPE>" + type + "</BANKACCTFROM><BANKTRANLIST>" + transactions +
           "</BANKTRANLIST><LEDGERBAL><BALAMT>500.00<DTASOF>20240229</LEDGERBAL></STMTRS></STMTTRNRS>"
           "</BANKMSGSRSV1></OFX>\r\n";
}

// The type is DEBIT for each transaction, even for a positive amount; the sign of TRNAMT tells
// payment from deposit. The id is what the import remembers a transaction by.
std::string Trn(const char* id, const char* date, const char* amount, const char* name) {
    return std::string("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>") + date + "<TRNAMT>" + amount + "<FITID>" + id +
           "<NAME>" + name + "</STMTTRN>";
}
}  // namespace

// The second download does not overlap the first: its transaction of the
// same amount two days later is another one, and is offered as new.  The
// first download again is all known by its bank ids.
TEST_F(ImportFileTest, BankIdsTellDownloadsApart) {
    OpenAccount(Numbered(1));
    Write(Ofx("111", Trn("A1", "20240205", "-42.50", "ALDI STORE")));
    AnswerPreview();
    ImportFile(TestState(), statement_);
    Write(Ofx("111", Trn("B7", "20240207", "-42.50", "SHELL OIL")));
    AnswerPreview();
    ImportFile(TestState(), statement_);
    Write(
        Ofx("111", Trn("A1", "20240205", "-42.50", "ALDI STORE") + Trn("B7", "20240207", "-42.50", "SHELL OIL")));
    AnswerPreview();
    ImportFile(TestState(), statement_);
    // One row each from the first two previews and two from the third, joined. In the third both
    // rows open unchecked, so OK imports nothing and the list stays at three rows.
    EXPECT_EQ(rows_, (std::vector<std::string>{"checked|new|ALDI STORE", "checked|new|SHELL OIL",
                                               "unchecked|already imported|ALDI STORE",
                                               "unchecked|already imported|SHELL OIL"}));
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "ALDI STORE", "SHELL OIL"}));
    const ImportMemory memory = Remembered();
    // Two and not four: seeing A1 and B7 again adds no second entry. They stand in the order of
    // their import, so B7 is entry 1.
    ASSERT_EQ(memory.imported.size(), 2u);
    EXPECT_EQ(memory.imported[1].bankId, "B7");
    EXPECT_EQ(memory.imported[1].cents, -4250);
    // The last statement, for the reconcile window.
    EXPECT_EQ(memory.last.accountId, "111");
    EXPECT_EQ(memory.last.currency, "USD");
    EXPECT_EQ(memory.last.ledgerCents, 50000);
    EXPECT_EQ(memory.last.ledgerDateKey, "20240229");
    // The third file replaced the last statement although none of its rows was imported, and both
    // its records are kept, known or not.
    EXPECT_EQ(memory.last.records.size(), 2u);
}

// A statement of another account than earlier imports came from is said
// above the list before anything is imported.
TEST_F(ImportFileTest, AnotherAccountThanEarlierImportsIsAWarning) {
    OpenAccount(Numbered(1));
    Write(Ofx("111", Trn("A1", "20240205", "-42.50", "ALDI STORE")));
    AnswerPreview();
    ImportFile(TestState(), statement_);
    Write(Ofx("999", Trn("C1", "20240210", "-9.00", "KIOSK"), "SAVINGS"));
    // Cancelled, so that KIOSK must stay out of the register: the warning comes in time for the
    // user to turn back.
    AnswerPreview({}, IDCANCEL);
    ImportFile(TestState(), statement_);
    ASSERT_EQ(notes_.size(), 2u);
    // The first import has no earlier one to compare with, so there is no warning. From then on
    // account 111 is remembered.
    EXPECT_EQ(notes_[0], "");
    EXPECT_EQ(
        notes_[1],
        "Warning: this statement is for account 999 (SAVINGS), but earlier imports into this account came from "
        "account 111 (CHECKING).");
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "ALDI STORE"}));
}

// A bank statement and a card statement in one file: the user picks one,
// named by type and id; the next file from the bank opens on that one.
TEST_F(ImportFileTest, AFileOfTwoAccountsAsksWhichAndRemembersThePick) {
    OpenAccount(Numbered(1));
    // The card part has no ACCTTYPE, so its line in the pick is named CREDITCARD. Its group tags
    // differ from the bank's, yet both hold their transactions in a BANKTRANLIST.
    const std::string file =
        "OFXHEADER:100\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1"
        "<ACCTID>111<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST>" +
        Trn("a", "20240205", "-300.00", "CARD PAYMENT") +
        "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1><CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS>"
        "<CURDEF>USD<CCACCTFROM><ACCTID>4321</CCACCTFROM><BANKTRANLIST>" +
        Trn("b", "20240203", "-12.00", "CAFE") + Trn("c", "20240206", "300.00", "PAYMENT THANK YOU") +
        "</BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1></OFX>";
    Write(file);
    AnswerPick(1);
    AnswerPreview();
    ImportFile(TestState(), statement_);
    EXPECT_EQ(pickLines_, (std::vector<std::string>{"CHECKING 111: 1 transaction, USD",
                                                    "CREDITCARD 4321: 2 transactions, USD"}));
    EXPECT_EQ(preselected_, 0);
    EXPECT_EQ(pickLead_,
              "TEST.CKB.statement holds statements of 2 accounts. Choose the one to import into this account:");
    // Only the picked statement reaches the preview; CARD PAYMENT of account 111 is not among the
    // rows.
    EXPECT_EQ(rows_, (std::vector<std::string>{"checked|new|CAFE", "checked|new|PAYMENT THANK YOU"}));
    EXPECT_EQ(amounts_, (std::vector<std::string>{"-12.00", "300.00"}));
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "CAFE", "PAYMENT THANK YOU"}));
    EXPECT_EQ(Remembered().last.accountId, "4321");
    pickLines_.clear();
    AnswerPick(1);
    AnswerPreview({}, IDCANCEL);
    ImportFile(TestState(), statement_);
    EXPECT_EQ(preselected_, 1);
    EXPECT_EQ(answerer_.PendingDialogHandlers(), 0u);
}

// A card's export writes charges positive: the column step's sign choice
// reads them as payments, and the next file with the same headings opens so.
TEST_F(ImportFileTest, TheColumnStepsChoicesAreKeptForTheBanksNextFile) {
    OpenAccount(Numbered(1));
    // 24 cannot be a month, so the first date settles day, month, year for the whole file.
    // 08/04/2024, which reads either way alone, becomes 8 April, saved as 20240408.
    Write("Date,Description,Amount\r\n24/03/2024,Coffee,3.50\r\n08/04/2024,Refund,-1.00\r\n");
    // Leaves the preview by its columns button instead of OK. The column step then opens, and
    // after it a second preview, which is why three handlers are queued.
    AnswerPreview({}, PreviewColumnsId);
    answerer_.HandleNextDialog([this](HWND dialog) {
        char caption[64] = {};
        GetWindowTextA(dialog, caption, sizeof caption);
        captions_.push_back(caption);
        captions_.push_back(std::to_string(SendDlgItemMessageA(dialog, MappingDateOrderId, CB_GETCURSEL, 0, 0)));
        CheckDlgButton(dialog, MappingPaymentsPositiveId, BST_CHECKED);
        DialogAnswerer::Click(dialog, IDOK);
    });
    AnswerPreview();
    ImportFile(TestState(), statement_);
    EXPECT_EQ(captions_,
              (std::vector<std::string>{"Import - Preview", "Import - Columns", "0", "Import - Preview"}));
    // The same two rows from both previews: 3.50 and -1.00 as the file has them, then with the
    // signs turned. Coffee is saved as a payment of 3.5 and Refund as a deposit of 1.0.
    EXPECT_EQ(amounts_, (std::vector<std::string>{"3.50", "-1.00", "-3.50", "1.00"}));
    ASSERT_EQ(notes_.size(), 2u);
    EXPECT_EQ(notes_[0], "Dates are read as day, month, year (as the file's dates show).");
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_STREQ(saved[1].dateKey, "20240324");
    EXPECT_EQ(saved[1].payment, 3.5);
    EXPECT_STREQ(saved[2].dateKey, "20240408");
    EXPECT_EQ(saved[2].deposit, 1.0);
    amounts_.clear();
    // The headings now differ in case and the dates in form, and still the kept choice applies:
    // 2.00 is shown as -2.00 with no column step in between.
    Write("date,description,amount\r\n2024-04-10,Tea,2.00\r\n");
    AnswerPreview({}, IDCANCEL);
    ImportFile(TestState(), statement_);
    EXPECT_EQ(amounts_, std::vector<std::string>{"-2.00"});
}

// "1,234" alone reads as a thousand or as a decimal comma: the column step
// asks before the preview, and the mark chosen reads the file.
TEST_F(ImportFileTest, AmountsThatReadEitherWayAskForTheDecimalMark) {
    OpenAccount(Numbered(1));
    // The quotes keep the comma inside the amount; without them the line would have a fourth
    // field.
    Write("Date,Description,Amount\r\n2024-02-01,Rent,\"-1,234\"\r\n");
    answerer_.HandleNextDialog([this](HWND dialog) {
        char caption[64] = {};
        GetWindowTextA(dialog, caption, sizeof caption);
        captions_.push_back(caption);
        SendDlgItemMessageA(dialog, MappingDecimalMarkId, CB_SETCURSEL, 1, 0);  // the point
        DialogAnswerer::Click(dialog, IDOK);
    });
    AnswerPreview();
    ImportFile(TestState(), statement_);
    EXPECT_EQ(captions_, (std::vector<std::string>{"Import - Columns", "Import - Preview"}));
    // With the point as decimal mark the comma only groups thousands, so the amount is 1234 and
    // not 1.234.
    EXPECT_EQ(amounts_, std::vector<std::string>{"-1,234.00"});
    ASSERT_EQ(SavedRecords().size(), 2u);
    EXPECT_EQ(SavedRecords()[1].payment, 1234.0);
}

// The whole import is one step: one Undo takes every imported row out, and
// each undo and redo is saved.
TEST_F(ImportFileTest, OneUndoTakesBackTheWholeImport) {
    OpenAccount(Numbered(5));
    Write(Qif);
    AnswerPreview();
    ImportFile(TestState(), statement_);
    // Five rows and the two new ones of the three; T2 is known and was left unchecked. The list is
    // kept here so that the redo can be compared with it.
    ASSERT_EQ(SavedRecords().size(), 7u);
    const std::vector<std::string> imported = ListDescriptions();
    char text[100] = {};
    // Read from the live menu before the undo, whose text names the step it would take back.
    GetMenuStringA(GetMenu(g_hWndMain), UndoCommandId, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Undo Import\tCtrl+Z");

    Command(UndoCommandId);
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2", "T3", "T4"}));
    EXPECT_EQ(SavedRecords().size(), 5u);
    Command(RedoCommandId);
    EXPECT_EQ(ListDescriptions(), imported);
    EXPECT_EQ(SavedRecords().size(), 7u);
    EXPECT_EQ(DifferencesFromFullPass(), "");
}

// Undo takes an import's rows out while their bank ids stay remembered: the
// same file again offers them as new, checked, and says they came before.
TEST_F(ImportFileTest, AfterAnUndoneImportTheSameFileOffersItsRowsAgain) {
    OpenAccount(Numbered(1));
    Write(Ofx("111", Trn("A1", "20240205", "-42.50", "ALDI STORE") + Trn("A2", "20240206", "-1.00", "FEE")));
    AnswerPreview();
    ImportFile(TestState(), statement_);
    Command(UndoCommandId);
    ASSERT_EQ(ListDescriptions(), std::vector<std::string>{"T0"});
    rows_.clear();
    AnswerPreview();
    ImportFile(TestState(), statement_);
    // The ids A1 and A2 outlived the undo, which took only the rows out. Both rows open checked,
    // so a plain OK brings them back.
    EXPECT_EQ(rows_, (std::vector<std::string>{"checked|new (imported before)|ALDI STORE",
                                               "checked|new (imported before)|FEE"}));
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "ALDI STORE", "FEE"}));
    rows_.clear();
    AnswerPreview({}, IDCANCEL);
    ImportFile(TestState(), statement_);
    // The rows are in the register again, so the same file is back to "already imported" and
    // unchecked.
    EXPECT_EQ(rows_, (std::vector<std::string>{"unchecked|already imported|ALDI STORE",
                                               "unchecked|already imported|FEE"}));
}
