// A message shown from inside a modal dialog belongs to that dialog: when it
// closes, the main window is still disabled and the dialog is active again,
// so the dialog's keys never reach the register behind it.
#include <string>
#include <vector>

#include "shell/main_window.h"
#include "workflow_fixture.h"
#include "workflows/account_workflows.h"
#include "win/support/test_window.h"

namespace {
constexpr int WizardEdit = 2120, RenameEdit = 2201, PrintFrom = 2100, PrintTo = 2101, PrintRange = 1001;
constexpr int CmdCreateAccount = 1002, CmdDeleteAccount = 1004, CmdPrint = 1007, CmdBalance = 1010,
              CmdRename = 1030;

struct StateAfterMessage {
    int boxesBefore = -1, boxesAfter = -1;
    bool mainEnabled = true;
    HWND active = nullptr, dialog = nullptr;
};

// Types the bad entries, presses OK (the message box is answered inside),
// notes the state once the box has gone, then cancels the dialog.
std::function<void(HWND)> CauseMessage(DialogAnswerer& answers, std::vector<std::pair<int, std::string>> typed,
                                       bool pickRange, StateAfterMessage& seen) {
    return OnceActive([&answers, typed, pickRange, &seen](HWND dialog) {
        for (const auto& entry : typed) SetDlgItemTextA(dialog, entry.first, entry.second.c_str());
        if (pickRange) CheckRadioButton(dialog, 1000, PrintRange, PrintRange);
        seen.dialog = dialog;
        seen.boxesBefore = (int)answers.Boxes().size();
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDOK));
        seen.boxesAfter = (int)answers.Boxes().size();
        seen.mainEnabled = IsWindowEnabled(g_hWndMain) != FALSE;
        seen.active = GetActiveWindow();
        DialogAnswerer::Click(dialog, IDCANCEL);
    });
}

struct Case {
    const char* what;
    int command;
    std::vector<std::string> stepsBefore;  // entries of the earlier wizard steps; "OK" picks from the account list
    int edit;
    std::string bad;
    const char* caption;
    int extraEdit;
    std::string extraText;
    bool pickRange;
    int yesBoxesFirst;
};
}  // namespace

using MessageOwner = WorkflowTest;

TEST_F(MessageOwner, AMessageFromInsideADialogLeavesTheMainWindowDisabledAndTheDialogActive) {
    const Case cases[] = {
        {"rename, empty name", CmdRename, {}, RenameEdit, "", "Name Error", 0, "", false, 0},
        {"wizard, empty name", CmdCreateAccount, {}, WizardEdit, "", "Name Error", 0, "", false, 0},
        {"wizard, bad amount", CmdCreateAccount, {"Savings"}, WizardEdit, "12x", "Amount Error", 0, "", false, 0},
        {"wizard, bad date",
         CmdCreateAccount,
         {"Savings", "10.00"},
         WizardEdit,
         "13/45/26",
         "Incorrect Date Format",
         0,
         "",
         false,
         0},
        {"balance, bad amount", CmdBalance, {}, WizardEdit, "abc", "Amount Error", 0, "", false, 1},
        {"print range, bad from date",
         CmdPrint,
         {},
         PrintFrom,
         "99/99/99",
         "Incorrect Date Format",
         PrintTo,
         "12/31/26",
         true,
         0},
        {"print range, bad to date",
         CmdPrint,
         {},
         PrintFrom,
         "12/01/26",
         "Incorrect Date Format",
         PrintTo,
         "1/x",
         true,
         0},
        // The account file is held open, so the verify dialog reports that it stays.
        {"delete, file in use", CmdDeleteAccount, {"OK"}, 0, "", "Delete Account Error", 0, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAccount("CHECK1.CKB", "Checking", {{"20261201", 0, 100.0, true, "OPENING BALANCE"}});
        WriteAccount("SAMPLE.CKB", "Sample Account");  // the one to delete
        OpenFile("CHECK1.CKB");
        ASSERT_TRUE(IsWindowEnabled(g_hWndMain));
        answers.Clear();
        for (int i = 0; i < c.yesBoxesFirst; ++i) answers.AnswerNextMessageBox(IDYES);
        HANDLE held = INVALID_HANDLE_VALUE;
        auto holdAndPick = [&held](HWND dialog) {
            // Held open once picked, so the verify dialog cannot delete it.
            held =
                CreateFileA(DataPath("SAMPLE.CKB").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            HWND list = GetDlgItem(dialog, 2110);
            SendMessageA(list, LB_SETCURSEL, 1, 0);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(2110, LBN_SELCHANGE), (LPARAM)list);
            DialogAnswerer::Click(dialog, IDOK);
        };
        for (const std::string& entry : c.stepsBefore) {
            if (entry == "OK") answers.HandleNextDialog(holdAndPick);
            else answers.HandleNextDialog(TypeAndClick(WizardEdit, entry, IDOK));
        }
        StateAfterMessage seen;
        std::vector<std::pair<int, std::string>> typed;
        if (c.edit) typed.push_back({c.edit, c.bad});
        if (c.extraEdit) typed.push_back({c.extraEdit, c.extraText});
        answers.HandleNextDialog(CauseMessage(answers, typed, c.pickRange, seen));
        SendMessageA(g_hWndMain, WM_COMMAND, c.command, 0);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

        ASSERT_NE(seen.dialog, nullptr);
        ASSERT_EQ(seen.boxesAfter, seen.boxesBefore + 1) << "the bad entry was accepted without a message";
        EXPECT_EQ(answers.Boxes().back().caption, c.caption);
        EXPECT_EQ(answers.Boxes().back().owner, seen.dialog) << "the message does not belong to the dialog";
        if (c.command == CmdDeleteAccount) {
            // That dialog ends itself once the message is closed.
            CloseAccount(TestState());
            continue;
        }
        EXPECT_FALSE(seen.mainEnabled) << "the main window was enabled under the dialog";
        EXPECT_EQ(seen.active, seen.dialog) << "the dialog was not the active window again";
        EXPECT_TRUE(IsWindowEnabled(g_hWndMain)) << "the main window stays disabled after the dialog";
        CloseAccount(TestState());
    }
}
