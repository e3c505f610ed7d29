#include "workflows/create_account_steps.h"

#include <windows.h>

#include <cstring>

#include "register_view/date_message.h"
#include "core/dates.h"
#include "core/money.h"
#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"

namespace {
constexpr int WizardHintId = 2501;
constexpr int AmountReadLength = 11;
constexpr int DateReadLength = 8;

const char* const DateHint = "Enter the date from your last statement for this checking account.";

struct WizardStep {
    int index;
    char* buffer;  // WizardBufferSize bytes; initial text in, accepted text out
};

// The check of one step: true when the buffer may be accepted; otherwise it
// has shown its message.
bool AcceptName(HWND dialog, char* text) {
    if (text[0]) return true;
    SetFocus(GetDlgItem(dialog, EntryEditId));
    ShowInfo("Account must have a name.", "Name Error");
    return false;
}

bool AcceptAmount(HWND dialog, char* text) {
    if (!SignedAmountHasBadChars(text) && !SignedAmountOutOfRange(text)) return true;
    SetFocus(GetDlgItem(dialog, EntryEditId));
    SetDlgItemTextA(dialog, EntryEditId, text);
    ShowInfo("Enter a valid amount in the following\nformat 000,000.00.", "Amount Error");
    return false;
}

bool AcceptDate(HWND dialog, char* text) {
    if (g_Date.ParseDate(text)) return true;
    SetFocus(GetDlgItem(dialog, EntryEditId));
    ShowDateError(MessageOwner(), DateErrorPlain);
    return false;
}

int ReadLength(int index) {
    return index == DLG_CREATE_NAME      ? WizardNameMaxLength
           : index == DLG_CREATE_BALANCE ? AmountReadLength
                                         : DateReadLength;
}

INT_PTR CALLBACK WizardStepProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* step = (WizardStep*)GetWindowLongPtrA(dialog, DWLP_USER);
    switch (message) {
    case WM_INITDIALOG:
        step = (WizardStep*)lParam;
        SetWindowLongPtrA(dialog, DWLP_USER, (LONG_PTR)step);
        PrepareDialog(dialog, step->index, DialogFontBold, 0);
        // The edit takes what the step reads, so nothing is read but what is shown.
        SendDlgItemMessageA(dialog, EntryEditId, EM_LIMITTEXT, ReadLength(step->index), 0);
        if (step->index == DLG_CREATE_DATE) SetDlgItemTextA(dialog, WizardHintId, DateHint);
        SetDlgItemTextA(dialog, EntryEditId, step->buffer);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            int readLength = ReadLength(step->index);
            std::memset(step->buffer, 0, WizardBufferSize);
            GetDlgItemTextA(dialog, EntryEditId, step->buffer, readLength + 1);
            bool accepted = step->index == DLG_CREATE_NAME      ? AcceptName(dialog, step->buffer)
                            : step->index == DLG_CREATE_BALANCE ? AcceptAmount(dialog, step->buffer)
                                                                : AcceptDate(dialog, step->buffer);
            if (accepted) EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}

}  // namespace

bool RunStep(int index, char* buffer) {
    WizardStep step{index, buffer};
    return DialogBoxFromTable(g_hWndMain, index, WizardStepProc, (LPARAM)&step) == IDOK;
}
