#include <windows.h>

#include <cstring>
#include <string>

#include "core/date_message.h"
#include "core/dates.h"
#include "core/money.h"
#include "register_view/edit_grid.h"
#include "register_view/painting.h"
#include "shell/app_paths.h"
#include "shell/dialogs/dialog_table.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "storage/account_file.h"
#include "workflows/account_header_io.h"
#include "workflows/account_names.h"
#include "workflows/account_workflows.h"
#include "workflows/workflow_steps.h"

namespace {
constexpr int WizardEditId = 2120;
constexpr int WizardHintId = 2501;
constexpr size_t WizardBufferSize = 89;
constexpr int NameMaxLength = 88;
constexpr int AmountReadLength = 11;
constexpr int DateReadLength = 8;
constexpr size_t LongestFilePath = MAX_PATH - 1;  // what the account file can be opened with

const char* const DateHint = "Enter the date from your last statement for this checking account.";

struct WizardStep {
    int index;
    char* buffer;  // WizardBufferSize bytes; initial text in, accepted text out
};

// The check of one step: true when the buffer may be accepted; otherwise it
// has shown its message.
bool AcceptName(HWND dialog, char* text) {
    if (text[0]) return true;
    SetFocus(GetDlgItem(dialog, WizardEditId));
    ShowInfo("Account must have a name.", "Name Error");
    return false;
}

bool AcceptAmount(HWND dialog, char* text) {
    if (!SignedAmountHasBadChars(text) && !SignedAmountOutOfRange(text)) return true;
    SetFocus(GetDlgItem(dialog, WizardEditId));
    SetDlgItemTextA(dialog, WizardEditId, text);
    ShowInfo("Enter a valid amount in the following\nformat 000,000.00.", "Amount Error");
    return false;
}

bool AcceptDate(HWND dialog, char* text) {
    if (g_Date.ParseDate(text)) return true;
    SetFocus(GetDlgItem(dialog, WizardEditId));
    ShowDateError(g_hWndMain, DateErrorPlain);
    return false;
}

INT_PTR CALLBACK WizardStepProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* step = (WizardStep*)GetWindowLongPtrA(dialog, DWLP_USER);
    switch (message) {
    case WM_INITDIALOG:
        step = (WizardStep*)lParam;
        SetWindowLongPtrA(dialog, DWLP_USER, (LONG_PTR)step);
        PrepareDialog(dialog, step->index, DialogFontBold, 0);
        if (step->index == DLG_CREATE_NAME)
            SendDlgItemMessageA(dialog, WizardEditId, EM_LIMITTEXT, NameMaxLength, 0);
        if (step->index == DLG_CREATE_DATE) SetDlgItemTextA(dialog, WizardHintId, DateHint);
        SetDlgItemTextA(dialog, WizardEditId, step->buffer);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            int readLength = step->index == DLG_CREATE_NAME     ? NameMaxLength
                             : step->index == DLG_CREATE_BALANCE ? AmountReadLength
                                                                 : DateReadLength;
            std::memset(step->buffer, 0, WizardBufferSize);
            GetDlgItemTextA(dialog, WizardEditId, step->buffer, readLength + 1);
            bool accepted = step->index == DLG_CREATE_NAME      ? AcceptName(dialog, step->buffer)
                            : step->index == DLG_CREATE_BALANCE ? AcceptAmount(dialog, step->buffer)
                                                                : AcceptDate(dialog, step->buffer);
            if (accepted) EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return (INT_PTR)g_WhiteBrush;
    }
    return FALSE;
}

bool RunStep(int index, char* buffer) {
    WizardStep step{index, buffer};
    return DialogBoxFromTable(g_hWndMain, index, WizardStepProc, (LPARAM)&step) == IDOK;
}

std::string DataFolderFile(const std::string& fileName) {
    if (AccountPaths[1][0] && SameFileName(fileName, AccountFileNames[1])) return AccountPaths[1];
    return DataFolderPath + fileName;
}

void MakeOpeningBalance(TransRecord& record, const ACCOUNTDATA& header) {
    std::memcpy(record.reconciled, "R", 2);
    std::memcpy(record.dateKey, header.statementDateKey, sizeof record.dateKey);
    record.year = header.statementYear;
    record.dayOfYear = header.statementDayOfYear;
    std::strcpy(record.description, "OPENING BALANCE");
    record.payment = 0.0;
    record.deposit = 0.0;
    if (header.statementBalance > 0) record.deposit = header.statementBalance;
    else if (header.statementBalance < 0) record.payment = -header.statementBalance;
}

void FillRowsAndFocus() {
    g_Register.SetTop(g_Register.topIndex);
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(g_Register.lastFilledRow, -1);
}
}  // namespace

bool PickNewAccountFile() {
    FolderProbe probe;
    probe.exists = [](const std::string& name) { return FileExists(DataFolderFile(name).c_str()); };
    probe.isAccountFile = [](const std::string& name) {
        return LooksLikeAccountFile(DataFolderFile(name).c_str());
    };
    std::string name = FirstFreeAccountName(probe);
    if (name.empty()) {
        ShowInfo("No more accounts can be created: every account file name in the CKdata folder "
                 "is taken.\nDelete an account you no longer need and try again.",
                 "Create New Account");
        return false;
    }
    std::string path = DataFolderFile(name);
    if (SideFileName(path).size() > LongestFilePath || !CopyToBuffer(CurrentAccountPath, path.c_str())) {
        CopyToBuffer(CurrentAccountPath, "");
        ShowInfo("The CKdata folder lies too deep in the drive's folders for a new account file.\n"
                 "Move Tillory to a folder with a shorter path and try again.",
                 "Create New Account");
        return false;
    }
    return true;
}

void CreateAccount(ACCOUNTDATA* header) {
    char kept[PathBufferSize];
    std::memcpy(kept, CurrentAccountPath, sizeof kept);
    CopyToBuffer(SelectedAccountPath, kept);
    CopyToBuffer(CurrentAccountPath, "");
    if (!PickNewAccountFile()) {
        CopyToBuffer(CurrentAccountPath, kept);
        return;
    }
    char name[WizardBufferSize] = {};
    char amount[WizardBufferSize] = "0.00";
    char date[WizardBufferSize] = {};
    CopyToBuffer(date, g_Date.KeyToDisplay(g_Date.TodayKey()));
    if (!RunStep(DLG_CREATE_NAME, name) || !RunStep(DLG_CREATE_BALANCE, amount) ||
        !RunStep(DLG_CREATE_DATE, date)) {
        CopyToBuffer(CurrentAccountPath, kept);
        return;
    }
    // The date step left its parsed date in g_Date; take it before anything else parses.
    char dateKey[sizeof header->statementDateKey];
    std::memcpy(dateKey, g_Date.dateKey, sizeof dateKey);
    uint16_t year = (uint16_t)g_Date.year;
    uint16_t dayOfYear = (uint16_t)g_Date.dayOfYear;
    CloseAccount();
    std::memset(header, 0, sizeof *header);
    header->fileMarker = AccountFileMarker;
    std::memcpy(header->accountName, name, NameMaxLength);
    header->statementBalance = AmountFromText(amount);
    std::memcpy(header->statementDateKey, dateKey, sizeof dateKey);
    header->statementDateKey[sizeof dateKey - 1] = 0;
    header->statementYear = year;
    header->statementDayOfYear = dayOfYear;
    SetMainTitle(g_hWndMain, true);
    WriteAccountHeaderFile(CurrentAccountPath, *header);
    g_Register.accountOpen = true;
    ShowInfo("You will now need to enter any outstanding transactions\nthat are not shown on your last "
             "statement for this checking account.",
             "Create New Account");
    TransNode* opening = g_Register.AppendBlank();
    MakeOpeningBalance(opening->record, *header);
    g_Register.currentView = false;
    g_Register.topIndex = 0;
    g_Register.SetTop(0);
    ShowBalanceStatusError(g_Register.Recalculate());
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(g_Register.lastFilledRow, -1);
    LoadAccountInfoFor(CurrentAccountPath);
    SaveAccount();
    SelectViewCurrent();
    g_Register.Recalculate();  // the counts of the Current view; its status was reported above
    FillRowsAndFocus();
    g_Grid.UpdateScrollBar();
}
