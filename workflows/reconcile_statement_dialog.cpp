/*
 * Asks for a statement's closing date and ending balance and turns the typed texts into a date key
 * and cents. AskStatement lays out the dialog and runs it with pointers to its arguments and its
 * result. StatementProc fills the fields, and on OK hands both texts to ReadStatementTexts. A
 * refused text keeps the dialog open with the focus in the field at fault, while Cancel leaves the
 * result's ok false.
 */
#include "workflows/reconcile_statement_dialog.h"

#include <algorithm>
#include <cstring>

#include "core/dates.h"
#include "core/money.h"
#include "win_base/message_box.h"
#include "window_kit/dialogs/inline_dialog.h"
#include "workflows/reconcile_window.h"

namespace {
const char* const Caption = "Reconcile";
constexpr int BalanceTextSize = 15;  // as Balance Checkbook's entry

struct DialogState {
    const StatementDialogArgs* args;
    StatementDialogResult* result;
};

INT_PTR CALLBACK StatementProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG has stored the pointer, so WM_COMMAND tests it before use.
    auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        state = reinterpret_cast<DialogState*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        const StatementDialogArgs& args = *state->args;
        DateValue dates;
        dates.SetFormat(args.dateFormat);
        SendDlgItemMessageA(dialog, ReconcileDateEditId, EM_LIMITTEXT, 10, 0);
        SendDlgItemMessageA(dialog, ReconcileBalanceEditId, EM_LIMITTEXT, BalanceTextSize - 1, 0);
        if (!args.proposed.dateKey.empty())
            SetDlgItemTextA(dialog, ReconcileDateEditId, dates.KeyToDisplay(args.proposed.dateKey.c_str()));
        if (args.balanceProposed) {
            // The separators are taken out because OK reads back at most 14 characters: 1,234.56
            // goes into the field as 1234.56.
            std::string balance = FormatCents(args.proposed.ending);
            balance.erase(std::remove(balance.begin(), balance.end(), ','), balance.end());
            SetDlgItemTextA(dialog, ReconcileBalanceEditId, balance.c_str());
        }
        SetDlgItemTextA(dialog, ReconcileStartingLineId,
                        ("Starting balance (the reconciled total): " + FormatCents(args.starting)).c_str());
        SetDlgItemTextA(dialog, ReconcileProposalLineId, args.note.c_str());
        return TRUE;
    }
    case WM_COMMAND:
        if (!state) return FALSE;
        if (LOWORD(wParam) == IDOK) {
            char date[32] = {}, balance[BalanceTextSize] = {};
            GetDlgItemTextA(dialog, ReconcileDateEditId, date, sizeof date);
            GetDlgItemTextA(dialog, ReconcileBalanceEditId, balance, sizeof balance);
            std::string problem;
            if (!ReadStatementTexts(date, balance, state->args->dateFormat, state->result->statement, problem)) {
                // The amount message does not contain the word "date", so finding that word tells
                // which field gets the focus and which caption is shown.
                bool dateWrong = problem.find("date") != std::string::npos;
                SetFocus(GetDlgItem(dialog, dateWrong ? ReconcileDateEditId : ReconcileBalanceEditId));
                ShowInfo(problem.c_str(), dateWrong ? "Date Error" : "Amount Error");
                return TRUE;
            }
            state->result->ok = true;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
}  // namespace

// Checks the date first, so with both texts wrong only the date is reported. The statement is
// written after both checks have passed; a refusal leaves it as it was and sets message instead.
bool ReadStatementTexts(const char* dateText, const char* balanceText, int dateFormat, StatementFigures& statement,
                        std::string& message) {
    DateValue dates;
    dates.SetFormat(dateFormat);
    if (!dates.ParseDate(dateText)) {
        message = dates.DateErrorText(DateErrorPlain);
        return false;
    }
    // The array starts zeroed and the copy stops one short of its end, so the text stays
    // terminated. A balance longer than 14 characters is cut.
    char balance[BalanceTextSize] = {};
    std::strncpy(balance, balanceText, sizeof balance - 1);
    if (!balance[0] || SignedAmountHasBadChars(balance) || StatementAmountOutOfRange(balance)) {
        message = "Enter a valid amount in the following\nformat 0,000,000.00.";
        return false;
    }
    // Takes exactly eight characters of the key, without looking for a terminator.
    statement.dateKey.assign(dates.dateKey, 8);
    statement.ending = CentsOf(AmountInCentsFromText(balance));
    return true;
}

StatementDialogResult AskStatement(const StatementDialogArgs& args) {
    StatementDialogResult result;
    InlineDialog d(Caption, 230, 104);
    d.Label("Statement &closing date:", 0, 7, 9, 100, 9);
    d.Add(nullptr, 0x0081, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 110, 7, 113, 12, ReconcileDateEditId);
    d.Label("Statement &ending balance:", 0, 7, 27, 100, 9);
    d.Add(nullptr, 0x0081, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 110, 25, 113, 12, ReconcileBalanceEditId);
    d.Label("", ReconcileStartingLineId, 7, 45, 216, 9);
    d.Label("", ReconcileProposalLineId, 7, 57, 216, 18);
    d.Button("OK", IDOK, 115, 83, 50, true);
    d.Button("Cancel", IDCANCEL, 173, 83, 50);
    // The dialog writes straight into result through this pointer, so both locals must live until
    // Run is done.
    DialogState state = {&args, &result};
    d.Run(args.owner, StatementProc, reinterpret_cast<LPARAM>(&state));
    return result;
}
