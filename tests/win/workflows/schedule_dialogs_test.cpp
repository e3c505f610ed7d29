// Edit > Scheduled Transactions...: New, Edit and Delete through the editor,
// the forecast's settings, and what the file beside the account then holds;
// each dialog's letters underlined once.
#include <windows.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/dates.h"
#include "register_view/forecast_line.h"
#include "storage/schedule_file_win.h"
#include "win/support/test_window.h"
#include "win/workflows/workflow_fixture.h"
#include "win_base/main_window_state.h"
#include "workflows/schedule_commands.h"
#include "workflows/schedule_ids.h"

namespace {

// Runs the scheduled transactions command with today fixed at March 1, 2027, and checks the
// dialogs, the saved schedule file and the forecast line of the main window. Each handler fills in
// its dialog and posts the buttons, so the command's nested modal dialogs open and close while the
// test waits in one call. What the handlers see is gathered in seen and compared afterwards, and
// the book is loaded anew from disk for each check.
CalendarDay March1st() { return {2027, 3, 1}; }

std::string ListLine(HWND dialog, int index) {
    // Zeroed, so an index without a row gives an empty string; LB_GETTEXT takes no buffer size, so
    // the line has to fit.
    char text[512] = {};
    SendDlgItemMessageA(dialog, ScheduleListId, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

int ListCount(HWND dialog) {
    return static_cast<int>(SendDlgItemMessageA(dialog, ScheduleListId, LB_GETCOUNT, 0, 0));
}

// Letters that two controls of the dialog share, as "a: First, Second".
std::vector<std::string> SharedLetters(HWND dialog) {
    // Holds the latest control text for each letter. "&Edit" followed by "D&elete" gives "e:
    // &Edit, D&elete", and a third control with that letter would be reported against the second.
    std::map<char, std::string> owners;
    std::vector<std::string> shared;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[256] = {};
        GetWindowTextA(child, text, sizeof text);
        const char* amp = std::strchr(text, '&');
        if (!amp || !amp[1]) continue;
        // tolower is undefined for negative values, which a plain char above 127 can have, hence
        // the cast.
        char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(amp[1])));
        if (owners.count(letter)) shared.push_back(std::string(1, letter) + ": " + owners[letter] + ", " + text);
        owners[letter] = text;
    }
    return shared;
}

// Posted rather than sent: the handler returns first, and a button that opens another modal dialog
// does so from the message loop, not from inside the handler.
void Post(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// Posts OK to the list once it is usable again (its question answered).
void OkWhenEnabled(HWND list) {
    // A message box disables its owner while it is open, so an enabled list means that the
    // question is over. Timer messages come only when no posted message is waiting, so a Delete
    // posted earlier is handled before the first tick.
    SetTimer(list, 77, 20, [](HWND window, UINT, UINT_PTR id, DWORD) {
        if (!IsWindowEnabled(window)) return;
        // Stopped before the post, so OK goes out once.
        KillTimer(window, id);
        Post(window, IDOK);
    });
}

class ScheduleDialogsTest : public WorkflowTest {
protected:
    void SetUp() override {
        WorkflowTest::SetUp();
        // Set before the account is opened, so that what opening works out from the date already
        // sees March 1.
        SetTodaySource(March1st);
        WriteAccount("CHECK1.CKB", "Household", {{"20270201", 0.0, 500.0, false, "Deposit"}});
        OpenFile("CHECK1.CKB");
    }
    void TearDown() override {
        // Stopped before the base class clears up, so the due check does not go on ticking on the
        // main window.
        KillTimer(g_hWndMain, DueCheckTimerId);
        WorkflowTest::TearDown();
    }
    static ScheduleBook Book() { return LoadScheduleBook(DataPath("CHECK1.CKB"), "20270301").book; }
    // Lines noted by the handlers in the order the dialogs open; a test that runs the command
    // again has to clear it first.
    std::vector<std::string> seen;
};

TEST_F(ScheduleDialogsTest, NewEditAndDeleteKeepTheFileBesideTheAccount) {
    // New: twice a month, on the 15th and the last day.
    answers.HandleNextDialog([this](HWND list) {
        seen.push_back("list: " + std::to_string(ListCount(list)));
        for (const std::string& s : SharedLetters(list)) seen.push_back("list shares " + s);
        Post(list, ScheduleNewId);
    });
    answers.HandleNextDialog([this](HWND editor) {
        // The handler is given the editor alone; the list behind it is found as its owner.
        HWND list = GetWindow(editor, GW_OWNER);
        char caption[64] = {};
        GetWindowTextA(editor, caption, sizeof caption);
        seen.push_back(std::string("editor: ") + caption + ", first date " +
                       DialogAnswerer::ItemText(editor, ScheduleFirstDateId));
        for (const std::string& s : SharedLetters(editor)) seen.push_back("editor shares " + s);
        SetDlgItemTextA(editor, ScheduleDescriptionId, "Salary");
        SetDlgItemTextA(editor, ScheduleAmountId, "900");
        // Entry 1 of the kinds is the deposit and entry 0 the payment; entry 2 of the frequencies
        // is twice a month and entry 3 monthly.
        SendDlgItemMessageA(editor, ScheduleKindId, CB_SETCURSEL, 1, 0);
        SendDlgItemMessageA(editor, ScheduleFrequencyId, CB_SETCURSEL, 2, 0);
        SetDlgItemTextA(editor, ScheduleFirstDayId, "15");
        // 31 stands for the last day of the month, as the list's text shows in the next run.
        SetDlgItemTextA(editor, ScheduleSecondDayId, "31");
        // The order matters: posted messages arrive in turn, so the editor closes first and the
        // list then takes its own OK.
        Post(editor, IDOK);
        Post(list, IDOK);
    });
    ScheduledTransactionsCommand(TestState());
    // Nothing pending means that both dialogs really opened; otherwise a handler would be left
    // over.
    EXPECT_EQ(answers.PendingDialogHandlers(), 0u);
    // No "shares" line may appear, so this also checks that no two controls of either dialog share
    // a letter.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"list: 0", "editor: New Scheduled Transaction, first date 03/01/27"}));
    ScheduleBook book = Book();
    ASSERT_EQ(book.schedules.size(), 1u);
    EXPECT_EQ(book.schedules[0].deposit, 900.0);
    EXPECT_EQ(book.schedules[0].nextDue.day, 15);
    // 500.00 and two deposits of 900.00, on March 15 and 31, make 2300.00.
    EXPECT_EQ(ForecastLineShown(g_hWndMain), "Forecast 03/31/27: 2300.00");

    // Edit: a payment of 61.20 from the 15th, monthly; the forecast settings changed too.
    seen.clear();
    answers.HandleNextDialog([this](HWND list) {
        seen.push_back("list: " + ListLine(list, 0));
        // Edit works on the selected row, so the selection comes before the button.
        SendDlgItemMessageA(list, ScheduleListId, LB_SETCURSEL, 0, 0);
        // Entry 2 is the 90-day forecast, as the saved book shows below.
        SendDlgItemMessageA(list, ForecastDaysId, CB_SETCURSEL, 2, 0);
        SetDlgItemTextA(list, ForecastMinimumId, "3000");
        Post(list, ScheduleEditId);
    });
    answers.HandleNextDialog([this](HWND editor) {
        HWND list = GetWindow(editor, GW_OWNER);
        seen.push_back("editor: " + DialogAnswerer::ItemText(editor, ScheduleAmountId));
        SetDlgItemTextA(editor, ScheduleDescriptionId, "Power");
        SetDlgItemTextA(editor, ScheduleAmountId, "61.20");
        SendDlgItemMessageA(editor, ScheduleKindId, CB_SETCURSEL, 0, 0);
        SendDlgItemMessageA(editor, ScheduleFrequencyId, CB_SETCURSEL, 3, 0);
        SetDlgItemTextA(editor, ScheduleFirstDateId, "3/15/27");
        Post(editor, IDOK);
        Post(list, IDOK);
    });
    ScheduledTransactionsCommand(TestState());
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "list: Salary: deposit 900.00, twice a month on the 15th and the last day, next 03/15/27",
                        "editor: 900.00"}));
    book = Book();
    ASSERT_EQ(book.schedules.size(), 1u);
    EXPECT_EQ(book.schedules[0].description, "Power");
    EXPECT_EQ(book.schedules[0].payment, 61.2);
    EXPECT_EQ(book.forecastDays, 90);
    EXPECT_EQ(book.forecastMinimum, 3000.0);
    // 500 less three months of power, and below 3000.00 already.
    EXPECT_EQ(ForecastLineShown(g_hWndMain),
              "Forecast 05/30/27: 316.40    Warning: The balance is below 3000.00 today: 500.00.");

    // Delete, after its question; Cancel afterwards would keep everything.
    answers.HandleNextDialog([](HWND list) {
        SendDlgItemMessageA(list, ScheduleListId, LB_SETCURSEL, 0, 0);
        Post(list, ScheduleDeleteId);
        // An OK posted straight away could reach the list while the question is still open, since
        // disabling a window does not hold back posted messages.
        OkWhenEnabled(list);
    });
    ScheduledTransactionsCommand(TestState());
    EXPECT_EQ(
        answers.CaptionsAndTexts(),
        (std::vector<std::string>{"[Scheduled Transactions] Delete the scheduled transaction \"Power\"?\nThe "
                                  "transactions it has entered stay in the register."}));
    EXPECT_TRUE(Book().schedules.empty());
    // Deleting the last schedule empties the line in the main window but keeps the forecast
    // settings in the file.
    EXPECT_EQ(Book().forecastDays, 90);
    EXPECT_EQ(ForecastLineShown(g_hWndMain), "");
}

TEST_F(ScheduleDialogsTest, TheEditorSaysWhatIsWrongAndCancelKeepsTheFileAsItWas) {
    answers.HandleNextDialog([](HWND list) { Post(list, ScheduleNewId); });
    answers.HandleNextDialog([](HWND editor) {
        HWND list = GetWindow(editor, GW_OWNER);
        SetDlgItemTextA(editor, ScheduleDescriptionId, "Rent");
        SetDlgItemTextA(editor, ScheduleAmountId, "12x");
        Post(editor, IDOK);  // refused: the editor stays
        Post(editor, IDCANCEL);
        Post(list, IDCANCEL);
    });
    ScheduledTransactionsCommand(TestState());
    EXPECT_EQ(answers.CaptionsAndTexts(),
              (std::vector<std::string>{"[New Scheduled Transaction] The amount must be "
                                        "a number from 0.00 to 999999.99."}));
    // SetUp writes no schedule file, so its absence shows that neither the refused entry nor the
    // cancelled list saved anything.
    EXPECT_FALSE(Exists("CHECK1-schedule.txt"));
}

}  // namespace
