/*
 * Runs the Print Range dialog and returns whether it was confirmed, together with the chosen
 * range. The procedure keeps the two radio buttons in step with the focused field, and on OK reads
 * the dates into the run's result; a date that cannot be parsed keeps the dialog open.
 */
#include "workflows/print_range_dialog.h"

#include <string>
#include <utility>

#include "core/dates.h"
#include "register_view/date_message.h"
#include "win_base/message_box.h"
#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/dialogs/dialog_run.h"

namespace {
using PrintRangeRun = DialogRun<NoDialogArgs, PrintRangeDialogResult>;

// Parses the field through the shared g_Date and copies the key out at once, before the other
// field is parsed. On failure key is untouched and the focus is set to the field before the
// message comes up.
bool ReadRangeDate(HWND dialog, int id, DateErrorKind kind, std::string& key) {
    char text[16] = {};
    // The count of 9 includes the null, which matches the 8-character limit set on both edits.
    GetDlgItemTextA(dialog, id, text, 9);
    if (g_Date.ParseDate(text)) {
        key = g_Date.dateKey;
        return true;
    }
    SetFocus(GetDlgItem(dialog, id));
    ShowDateError(MessageOwner(), kind);
    return false;
}

INT_PTR CALLBACK PrintRangeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* run = RunOf<PrintRangeRun>(dialog, message, lParam);
    switch (message) {
    case WM_INITDIALOG:
        PrepareDialog(dialog, DLG_PRINT_RANGE, DialogFontBold, 0);
        CheckRadioButton(dialog, PrintAllRadioId, PrintRangeRadioId, PrintAllRadioId);
        SendDlgItemMessageA(dialog, PrintFromEditId, EM_LIMITTEXT, 8, 0);
        SendDlgItemMessageA(dialog, PrintToEditId, EM_LIMITTEXT, 8, 0);
        return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        // Typing a date means a range.
        if ((id == PrintFromEditId || id == PrintToEditId) && HIWORD(wParam) == EN_SETFOCUS) {
            CheckRadioButton(dialog, PrintAllRadioId, PrintRangeRadioId, PrintRangeRadioId);
            return TRUE;
        }
        if ((id == PrintAllRadioId || id == PrintRangeRadioId) && HIWORD(wParam) == BN_CLICKED) {
            CheckRadioButton(dialog, PrintAllRadioId, PrintRangeRadioId, id);
            return TRUE;
        }
        if (id == IDOK) {
            PrintRange* range = &run->result.range;
            range->all = IsDlgButtonChecked(dialog, PrintRangeRadioId) != BST_CHECKED;
            if (!range->all) {
                // The || stops at the first bad date, so one OK shows one message at most. The
                // range may then be half filled; the next OK reads both fields again.
                if (!ReadRangeDate(dialog, PrintFromEditId, DateErrorRangeFrom, range->fromKey) ||
                    !ReadRangeDate(dialog, PrintToEditId, DateErrorRangeTo, range->toKey))
                    return TRUE;
                // With 20240331 as from and 20240301 as to, the keys are swapped; yyyymmdd strings
                // compare in date order.
                if (range->fromKey > range->toKey) std::swap(range->fromKey, range->toKey);
            }
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    }
    return TableDialogDefault(dialog, message, wParam);
}

}  // namespace

PrintRangeDialogResult ShowPrintRangeDialog(HWND owner) {
    return ShowTableDialog<PrintRangeDialogResult>(owner, DLG_PRINT_RANGE, PrintRangeProc, NoDialogArgs{});
}
