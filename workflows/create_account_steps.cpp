/*
 * Runs one step of the new-account wizard: a dialog with a single edit whose text must pass that
 * step's check before it is accepted. RunStep passes the caller's buffer as the initial text, and
 * the dialog index decides the template, the length limit and the check. The date step also leaves
 * its parsed date in the shared g_Date, which CreateAccount reads afterwards, so nothing may parse
 * another date in between.
 */
#include "workflows/create_account_steps.h"

#include <windows.h>

#include <cstring>

#include "register_view/date_message.h"
#include "core/dates.h"
#include "core/money.h"
#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_run.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"

namespace {
// The amount format named in the error message, 000,000.00, has 10 characters, so a leading minus
// sign still fits.
constexpr int AmountReadLength = 11;
constexpr int DateReadLength = 8;

const char* const DateHint = "Enter the date from your last statement for this checking account.";

using WizardStep = DialogRun<CreateStepDialogArgs, CreateStepDialogResult>;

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
    // Puts the text back as the checks left it, so the user corrects exactly what was judged.
    SetDlgItemTextA(dialog, EntryEditId, text);
    ShowInfo("Enter a valid amount in the following\nformat 000,000.00.", "Amount Error");
    return false;
}

bool AcceptDate(HWND dialog, char* text) {
    // ParseDate both validates the text and sets g_Date; the caller relies on that second effect,
    // not just on the returned text.
    if (g_Date.ParseDate(text)) return true;
    SetFocus(GetDlgItem(dialog, EntryEditId));
    ShowDateError(MessageOwner(), DateErrorPlain);
    return false;
}

// Counts characters without the terminating zero. An index other than the name or balance step is
// treated as the date step.
int ReadLength(int index) {
    return index == DLG_CREATE_NAME      ? WizardNameMaxLength
           : index == DLG_CREATE_BALANCE ? AmountReadLength
                                         : DateReadLength;
}

INT_PTR CALLBACK WizardStepProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* step = RunOf<WizardStep>(dialog, message, lParam);
    switch (message) {
    case WM_INITDIALOG:
        PrepareDialog(dialog, step->args.index, DialogFontBold, 0);
        // The edit takes what the step reads, so nothing is read but what is shown.
        SendDlgItemMessageA(dialog, EntryEditId, EM_LIMITTEXT, ReadLength(step->args.index), 0);
        if (step->args.index == DLG_CREATE_DATE) SetDlgItemTextA(dialog, CreateDateHintId, DateHint);
        SetDlgItemTextA(dialog, EntryEditId, step->args.text.c_str());
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            const int index = step->args.index;
            // The checks strip the text in place; what they leave is the result.
            char text[WizardBufferSize] = {};
            // The count given here includes the zero, hence the + 1: a date is read as 8
            // characters plus terminator.
            GetDlgItemTextA(dialog, EntryEditId, text, ReadLength(index) + 1);
            bool accepted = index == DLG_CREATE_NAME      ? AcceptName(dialog, text)
                            : index == DLG_CREATE_BALANCE ? AcceptAmount(dialog, text)
                                                          : AcceptDate(dialog, text);
            if (accepted) {
                step->result.text = text;
                EndDialog(dialog, IDOK);
            }
            // A refused entry also counts as handled: the dialog stays open and OK does not fall
            // through to TableDialogDefault.
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}

}  // namespace

CreateStepDialogResult ShowCreateStepDialog(HWND owner, const CreateStepDialogArgs& args) {
    return ShowTableDialog<CreateStepDialogResult>(owner, args.index, WizardStepProc, args);
}

// The buffer must hold WizardBufferSize bytes, since all of them are cleared on success. On cancel
// it is left untouched and false is returned.
bool RunStep(int index, char* buffer) {
    CreateStepDialogResult step = ShowCreateStepDialog(g_hWndMain, {index, buffer});
    if (!step.confirmed) return false;
    std::memset(buffer, 0, WizardBufferSize);
    // Copies no terminator; the text came from an array of WizardBufferSize, so it is at least one
    // byte shorter and the zero fill ends it.
    std::memcpy(buffer, step.text.data(), step.text.size());
    return true;
}
