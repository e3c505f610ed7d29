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
#include "win/support/test_window.h"

namespace {
class ImportFileTest : public GridTest {
protected:
    void TearDown() override {
        ClearFileFaultPlan();
        DeleteFileA(statement_.c_str());
        GridTest::TearDown();
    }
    void Write(const std::string& text) {
        statement_ = accountPath_ + ".statement";
        std::ofstream(statement_, std::ios::binary) << text;
    }
    // The preview's rows as "checked|status|description", then it is answered
    // after the given rows are unchecked.
    void AnswerPreview(std::vector<int> uncheck = {}, int button = IDOK) {
        answerer_.HandleNextDialog([this, uncheck, button](HWND dialog) {
            char caption[64] = {};
            GetWindowTextA(dialog, caption, sizeof caption);
            captions_.push_back(caption);
            HWND list = GetDlgItem(dialog, PreviewListId);
            int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                char status[64] = {}, description[128] = {}, note[256] = {};
                LVITEMA item = {};
                item.iSubItem = 4, item.pszText = status, item.cchTextMax = sizeof status;
                SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
                item.iSubItem = 2, item.pszText = description, item.cchTextMax = sizeof description;
                SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
                item.iSubItem = 5, item.pszText = note, item.cchTextMax = sizeof note;
                SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
                LRESULT state = SendMessageA(list, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK);
                rows_.push_back(std::string((state >> 12) == 2 ? "checked" : "unchecked") + "|" + status + "|" +
                                description + (note[0] ? std::string("|") + note : std::string()));
            }
            for (int i : uncheck) {
                LVITEMA off = {};
                off.stateMask = LVIS_STATEIMAGEMASK;
                off.state = INDEXTOSTATEIMAGEMASK(1);
                SendMessageA(list, LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&off));
            }
            DialogAnswerer::Click(dialog, button);
        });
    }
    std::string statement_;
    std::vector<std::string> captions_, rows_;
};

const char* const Qif =
    "!Type:Bank\r\nD01/03/2024\r\nT-1.00\r\nPT2\r\n^\r\nD01/10/2024\r\nT-5.00\r\nPCorner shop\r\n^\r\n"
    "D01/02/2024\r\nT25.00\r\nPRefund\r\n^\r\n";
}  // namespace

TEST_F(ImportFileTest, UncheckedRowsStayOutAndTheRestGoWhereTheySort) {
    OpenAccount(Numbered(5));  // T0 .. T4 on 2024-01-01 .. 05, 1.00 each
    Write(Qif);
    AnswerPreview({2});
    ImportFile(TestState(), statement_);
    EXPECT_EQ(answerer_.PendingDialogHandlers(), 0u);
    EXPECT_EQ(captions_, std::vector<std::string>{"Import - Preview"});
    EXPECT_EQ(rows_, (std::vector<std::string>{"unchecked|already in the register|T2", "checked|new|Corner shop",
                                               "checked|new|Refund"}));
    EXPECT_EQ(answerer_.Texts(), std::vector<std::string>{"1 transaction has been imported."});
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2", "T3", "T4", "Corner shop"}));
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 6u);
    EXPECT_STREQ(saved[5].description, "Corner shop");
    EXPECT_FALSE(IsReconciled(saved[5]));
    EXPECT_FALSE(TestLedger().Modified());
}

TEST_F(ImportFileTest, AFailedSaveLeavesTheImportInTheRegisterMarkedModified) {
    OpenAccount(Numbered(3));
    std::vector<TransRecord> before = SavedRecords();
    Write(Qif);
    AnswerPreview();
    FileFaultPlan plan;
    plan.failWriteNumber = 1;
    SetFileFaultPlan(plan);
    ImportFile(TestState(), statement_);
    ClearFileFaultPlan();
    ASSERT_EQ(answerer_.Texts().size(), 1u);
    EXPECT_EQ(answerer_.Texts()[0], SaveErrorText);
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
    EXPECT_EQ(answerer_.Texts(), (std::vector<std::string>{
                                     "1 line of the file is not imported:\nLine 2: neither a debit nor a credit: "
                                     "the row is left out.",
                                     "1 transaction has been imported."}));
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "Fund"}));
}

TEST_F(ImportFileTest, AnUnknownCsvLayoutIsMappedByTheUser) {
    OpenAccount(Numbered(1));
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
    EXPECT_EQ(captions_,
              (std::vector<std::string>{"Import - Columns", "First row: 1: 2024-02-01; 2: -12.50; 3: Lunch;",
                                        "Import - Preview"}));
    EXPECT_EQ(rows_, std::vector<std::string>{"checked|new|Lunch"});
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "Lunch"}));
    ASSERT_EQ(SavedRecords().size(), 2u);
    EXPECT_EQ(SavedRecords()[1].payment, 12.5);
}

// Typing after an import completes the imported descriptions too.
TEST_F(ImportFileTest, ImportedDescriptionsAreOfferedForCompletion) {
    OpenAccount(Numbered(2));
    Write(Qif);
    AnswerPreview();
    ImportFile(TestState(), statement_);
    ASSERT_EQ(answerer_.Texts(), std::vector<std::string>{"2 transactions have been imported."});
    const DescriptionEntry* found = TestAccount().descriptions.Complete("corn");
    ASSERT_NE(found, nullptr) << "no completion for an imported description";
    EXPECT_EQ(found->text, "Corner shop");
    EXPECT_EQ(found->payment, 5.0);
}

// The whole import is one step: one Undo takes every imported row out, and
// each undo and redo is saved.
TEST_F(ImportFileTest, OneUndoTakesBackTheWholeImport) {
    OpenAccount(Numbered(5));
    Write(Qif);
    AnswerPreview();
    ImportFile(TestState(), statement_);
    ASSERT_EQ(SavedRecords().size(), 7u);
    const std::vector<std::string> imported = ListDescriptions();
    char text[100] = {};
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
