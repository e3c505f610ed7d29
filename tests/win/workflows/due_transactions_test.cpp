// The due ones when an account opens and at midnight: the dialog's choices
// (an amount changed, Skip, one left unchecked), what goes into the register
// and the file beside it, and a damaged schedule file.
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/register.h"
#include "core/schedule_occurrences.h"
#include "register_view/forecast_line.h"
#include "storage/addition_file.h"
#include "storage/read_only_media.h"
#include "storage/replace_file_win.h"
#include "storage/schedule_file_win.h"
#include "win/support/test_window.h"
#include "win/workflows/workflow_fixture.h"
#include "win_base/main_window_state.h"
#include "workflows/schedule_commands.h"
#include "workflows/schedule_ids.h"

namespace {

// Fixes today's date, saves a schedule book beside the account and opens the account, which is
// when due transactions are offered. Handlers queued on answers before the open work the dialog
// and leave its rows in shown. The tests then compare the register, the saved account records, the
// schedule file and the forecast line. Time moves on by setting another today source and then
// opening again or calling the timer function directly. SaveBook therefore has to come before
// OpenFile, and a dialog with no handler queued counts as unexpected.
CalendarDay March1st() { return {2027, 3, 1}; }
CalendarDay March2nd() { return {2027, 3, 2}; }
CalendarDay March15th() { return {2027, 3, 15}; }

// Every test starts on 1 March 2027 with one saved record, an opening balance of 2000.00, from
// which the expected forecasts are worked out.
class DueTransactionsTest : public WorkflowTest {
protected:
    void SetUp() override {
        WorkflowTest::SetUp();
        SetTodaySource(March1st);
        WriteAccount("CHECK1.CKB", "Household", {{"20261201", 0.0, 2000.0, true, "OPENING BALANCE"}});
    }
    void TearDown() override {
        // The fault plan, the read-only switch and the timer outlive a test body, also one that
        // stopped at a failed assertion, so they are undone here before the base class cleans up.
        ClearFileFaultPlan();
        SetReadOnlyMedia(false);
        KillTimer(g_hWndMain, DueCheckTimerId);
        WorkflowTest::TearDown();
    }
    static std::string Account() { return DataPath("CHECK1.CKB"); }
    // A failed ASSERT here leaves this helper but not the test that called it; the test is still
    // marked as failed.
    static void SaveBook(const std::vector<Schedule>& schedules) {
        ScheduleBook book;
        book.schedules = schedules;
        ASSERT_TRUE(SaveScheduleBook(Account(), book).ok);
    }
    static Schedule Monthly(const char* description, CalendarDay first, double payment) {
        Schedule s;
        s.description = description;
        s.payment = payment;
        s.firstDate = first;
        // Worked out last, since FirstDueFrom reads the schedule filled in above.
        s.nextDue = FirstDueFrom(s, first);
        return s;
    }
    // "date|description|amount" of every record of the register (not the grid's blank new row).
    static std::vector<std::string> Register() {
        std::vector<std::string> rows;
        for (const TransNode* n = TestState().account.ledger.head; n; n = n->next) {
            if (!n->record.dateKey[0] && !n->record.description[0]) continue;
            char amount[32];
            // One signed amount for both columns: a payment of 1250.50 with no deposit gives
            // "-1250.50".
            std::snprintf(amount, sizeof amount, "%.2f", n->record.deposit - n->record.payment);
            rows.push_back(std::string(n->record.dateKey) + "|" + n->record.description + "|" + amount);
        }
        return rows;
    }
    // The date keys of the account file's records, as saved.
    static std::vector<std::string> RecordKeys() {
        std::string bytes = ReadRaw("CHECK1.CKB");
        std::vector<std::string> keys;
        // The file is read in blocks of 128 bytes. The first block is passed over, and each later
        // one has its eight-character date key at offset 2, so the first key is bytes 130 to 137.
        // A block cut short at the end is not read.
        for (size_t at = 128; at + 128 <= bytes.size(); at += 128) keys.push_back(bytes.substr(at + 2, 8));
        return keys;
    }
    // Gives each list row as its check box followed by the four column texts, so a whole dialog
    // can be compared as strings.
    static std::vector<std::string> DueRows(HWND dialog) {
        HWND list = GetDlgItem(dialog, DueListId);
        std::vector<std::string> rows;
        int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            std::string row;
            LRESULT state = SendMessageA(list, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK);
            // The state image index sits in bits 12 to 15: 0x2000 gives 2, a checked box, 0x1000
            // gives 1, an unchecked one, and 0 means the row has no box.
            int image = static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12);
            row = image == 2 ? "[x]" : image == 1 ? "[ ]" : "   ";
            for (int c = 0; c < 4; ++c) {
                char text[128] = {};
                LVITEMA item = {};
                item.iSubItem = c, item.pszText = text, item.cchTextMax = sizeof text;
                SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
                row += std::string(" ") + text;
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Skip and the amount field work on the selected row, so this has to come before either is
    // used.
    static void Select(HWND dialog, int row) {
        LVITEMA select = {};
        select.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        select.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendDlgItemMessageA(dialog, DueListId, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&select));
    }
    static void Uncheck(HWND dialog, int row) {
        LVITEMA off = {};
        off.stateMask = LVIS_STATEIMAGEMASK;
        // Image 1 is the empty box; the mask above keeps the selection and focus bits as they are.
        off.state = INDEXTOSTATEIMAGEMASK(1);
        SendDlgItemMessageA(dialog, DueListId, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&off));
    }
    static void Send(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    std::vector<std::string> shown;
};

// By 1 March the rent is due three times and the gym once, on 10 February, as its next date is
// still ahead. In date order the rows are 0 January, 1 February, 2 gym and 3 March.
TEST_F(DueTransactionsTest, OpenOffersEachMissedOneAndKeepsTheChoices) {
    Schedule gym = Monthly("Gym", {2027, 2, 10}, 30.0);
    gym.whenDue = ScheduleWhenDue::EnterByItself;
    SaveBook({Monthly("Rent", {2027, 1, 1}, 1200.0), gym});
    answers.HandleNextDialog([this](HWND dialog) {
        shown = DueRows(dialog);
        // February's rent cannot be skipped while January's is due.
        Select(dialog, 1);
        // The refusal shows a message box, checked further down, and row 1 must still read as due
        // afterwards.
        Send(dialog, DueSkipId);
        // January's skipped; February's amount changed; March's left for later.
        Select(dialog, 0);
        Send(dialog, DueSkipId);
        Select(dialog, 1);
        SetDlgItemTextA(dialog, DueAmountId, "1250.50");
        Select(dialog, 3);
        Uncheck(dialog, 3);
        // The marker separates the rows as first shown from those after the changes, so one
        // comparison covers both.
        shown.push_back("-- then");
        for (const std::string& row : DueRows(dialog)) shown.push_back(row);
        DialogAnswerer::Click(dialog, IDOK);
    });
    OpenFile("CHECK1.CKB");
    // A handler still waiting would mean that the dialog never came up.
    EXPECT_EQ(answers.PendingDialogHandlers(), 0u);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "[x] 01/01/27 Rent -1200.00 due", "[x] 02/01/27 Rent -1200.00 due",
                         "    02/10/27 Gym -30.00 entered by itself", "[x] 03/01/27 Rent -1200.00 due", "-- then",
                         "    01/01/27 Rent -1200.00 skipped", "[x] 02/01/27 Rent -1250.50 due",
                         "    02/10/27 Gym -30.00 entered by itself", "[ ] 03/01/27 Rent -1200.00 due"}));
    EXPECT_EQ(
        answers.CaptionsAndTexts(),
        (std::vector<std::string>{"[Due Transactions] \"Rent\" of an earlier date is still due: enter or skip "
                                  "that one first."}));
    // January was skipped and March unchecked, so neither is here; the gym payment went in without
    // a check box to tick.
    EXPECT_EQ(Register(), (std::vector<std::string>{"20261201|OPENING BALANCE|2000.00", "20270201|Rent|-1250.50",
                                                    "20270210|Gym|-30.00"}));
    EXPECT_FALSE(TestState().account.ledger.Modified());  // one save for both
    // ... and one step of Undo.
    EXPECT_EQ(TestAccount().history.Steps(), 1u);
    char undo[100] = {};
    GetMenuStringA(GetMenu(g_hWndMain), 1050, undo, sizeof undo, MF_BYCOMMAND);
    EXPECT_STREQ(undo, "&Undo Enter Due Transactions\tCtrl+Z");
    EXPECT_EQ(RecordKeys(), (std::vector<std::string>{"20261201", "20270201", "20270210"}));
    ScheduleBookLoad load = LoadScheduleBook(Account(), "20270301");
    ASSERT_EQ(load.book.schedules.size(), 2u);
    const Schedule& rent = load.book.schedules[0];
    EXPECT_EQ(rent.nextDue.month, 3);  // March's waits
    // The skipped January and the entered February both count as done.
    EXPECT_EQ(rent.doneCount, 2);
    // Remembers that March's rent was put off today, the 1st; opening again the same day must not
    // offer it.
    EXPECT_EQ(rent.laterOn.day, 1);
    EXPECT_EQ(load.book.schedules[1].nextDue.month, 3);
    EXPECT_EQ(load.book.schedules[1].nextDue.day, 10);
    // March's rent still to be paid counts today, and takes the balance below zero.
    EXPECT_EQ(ForecastLineShown(g_hWndMain),
              "Forecast 03/31/27: -510.50    Warning: Below zero on 03/01/27 after \"Rent\": -480.50.");

    // Again the same day: nothing.  The next day: March's rent, on its own date.
    answers.Clear();
    OpenFile("CHECK1.CKB");
    EXPECT_TRUE(answers.Boxes().empty());
    EXPECT_EQ(answers.UnexpectedDialogs(), 0);
    SetTodaySource(March2nd);
    answers.HandleNextDialog([this](HWND dialog) {
        shown = DueRows(dialog);
        DialogAnswerer::Click(dialog, IDCANCEL);  // Later
    });
    OpenFile("CHECK1.CKB");
    // The row keeps its due date of 1 March although today is the 2nd.
    EXPECT_EQ(shown, (std::vector<std::string>{"[x] 03/01/27 Rent -1200.00 due"}));
    EXPECT_EQ(Register().size(), 3u);
}

// On 1 March the rent of the 15th is not due yet, but the forecast already counts it: 2000.00 less
// 1200.00 is 800.00.
TEST_F(DueTransactionsTest, MidnightOffersTheNewDaysOnesWhileTheAccountStaysOpen) {
    SaveBook({Monthly("Rent", {2027, 3, 15}, 1200.0)});
    OpenFile("CHECK1.CKB");
    EXPECT_EQ(answers.UnexpectedDialogs(), 0);
    EXPECT_EQ(ForecastLineShown(g_hWndMain), "Forecast 03/31/27: 800.00");
    SetTodaySource(March15th);
    answers.HandleNextDialog([this](HWND dialog) {
        shown = DueRows(dialog);
        DialogAnswerer::Click(dialog, IDOK);
    });
    // Called directly, so the test need not wait for a real timer to fire at midnight.
    OnDueCheckTimer(g_hWndMain);
    EXPECT_EQ(shown, (std::vector<std::string>{"[x] 03/15/27 Rent -1200.00 due"}));
    EXPECT_EQ(Register().back(), "20270315|Rent|-1200.00");
    EXPECT_EQ(RecordKeys(), (std::vector<std::string>{"20261201", "20270315"}));
    // The timer again, the same day: nothing twice.
    OnDueCheckTimer(g_hWndMain);
    // No handler is queued for the second call, so a repeated offer would be counted here.
    EXPECT_EQ(answers.UnexpectedDialogs(), 0);
    EXPECT_EQ(Register().size(), 2u);
}

TEST_F(DueTransactionsTest, DamagedScheduleFileIsSaidOnceAndKept) {
    std::string damaged = EncodeAdditionFile(ScheduleFileKind, ScheduleFileVersion,
                                             ScheduleBookRows({{Monthly("Rent", {2027, 1, 1}, 1200.0)}, 30, 0.0}));
    // Cuts the last three bytes off a well-formed file, so the damage is a missing end.
    damaged.resize(damaged.size() - 3);
    WriteRaw("CHECK1-schedule.txt", damaged);
    OpenFile("CHECK1.CKB");
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_NE(answers.Boxes()[0].textUtf8.find("CHECK1-schedule.txt, which holds the scheduled transactions, is "
                                               "damaged"),
              std::string::npos)
        << answers.Boxes()[0].textUtf8;
    // The copy is named after today's date and must match the damaged file byte for byte.
    EXPECT_EQ(ReadRaw("Backup\\CHECK1-schedule-damaged-2027-03-01.txt"), damaged);
    // The damaged file held a rent due since January, and nothing of it may reach the register.
    EXPECT_EQ(Register().size(), 1u);
    // Its place taken by an empty one: the next open says nothing and keeps no second copy.
    answers.Clear();
    OpenFile("CHECK1.CKB");
    EXPECT_TRUE(answers.Boxes().empty());
    EXPECT_FALSE(Exists("Backup\\CHECK1-schedule-damaged-2027-03-01-2.txt"));
    EXPECT_EQ(ForecastLineShown(g_hWndMain), "");
}

// An account save that fails leaves every schedule where it stood: offered
// again, never lost; on read-only media nothing is offered at all.
TEST_F(DueTransactionsTest, NothingMovesOnWithoutTheAccountSaved) {
    SaveBook({Monthly("Rent", {2027, 2, 1}, 1200.0)});
    std::string before = ReadRaw("CHECK1-schedule.txt");
    answers.HandleNextDialog([](HWND dialog) {
        // Set inside the handler, just before OK, so that opening the account is not disturbed and
        // the fault meets the save that OK starts.
        SetFileFaultPlan(FileFaultPlan{0, false, false, true, false, 0});
        DialogAnswerer::Click(dialog, IDOK);
    });
    OpenFile("CHECK1.CKB");
    ClearFileFaultPlan();
    EXPECT_EQ(answers.PendingDialogHandlers(), 0u);
    ASSERT_FALSE(answers.Boxes().empty());  // the failed save says so
    EXPECT_EQ(answers.Boxes()[0].caption, "Error Saving File");
    // Compared byte for byte: the rent of 1 February keeps its place and can be offered again.
    EXPECT_EQ(ReadRaw("CHECK1-schedule.txt"), before);

    answers.Clear();
    SetReadOnlyMedia(true);
    OpenFile("CHECK1.CKB");
    // The rent is still due at this point, so it is the read-only state that keeps the dialog
    // away.
    EXPECT_EQ(answers.UnexpectedDialogs(), 0);
    ScheduledTransactionsCommand(TestState());
    EXPECT_EQ(answers.CaptionsAndTexts(), (std::vector<std::string>{"[Scheduled Transactions] The account is on "
                                                                    "read-only media, so no scheduled transaction "
                                                                    "can be changed."}));
    EXPECT_EQ(ReadRaw("CHECK1-schedule.txt"), before);
}

}  // namespace
