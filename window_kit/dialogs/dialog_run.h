#pragma once
// The one shape of a modal dialog: its Args in, its Result out.  The
// procedure reaches both through the run it was given (RunOf), fills the
// Result and ends the dialog with IDOK; Result.confirmed says whether it did.
#include <windows.h>

#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/dialogs/inline_dialog.h"

// The Args of a dialog that takes no inputs.
struct NoDialogArgs {};

template <typename Args, typename Result>
struct DialogRun {
    const Args& args;
    Result result;
};

// The run of the dialog this message is for: taken from WM_INITDIALOG's
// lParam and kept in the dialog's user data for the later messages.  Null
// for the few messages that come before WM_INITDIALOG.
template <typename Run>
Run* RunOf(HWND dialog, UINT message, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        return reinterpret_cast<Run*>(lParam);
    }
    return reinterpret_cast<Run*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// Shows table dialog `index` over owner.  Not for a Result that holds a
// password: it is copied out of the run (the password dialog fills its own).
template <typename Result, typename Args>
Result ShowTableDialog(HWND owner, int index, DLGPROC proc, const Args& args) {
    DialogRun<Args, Result> run{args, {}};
    run.result.confirmed = DialogBoxFromTable(owner, index, proc, reinterpret_cast<LPARAM>(&run)) == IDOK;
    return run.result;
}

// The same for a dialog laid out in code.
template <typename Result, typename Args>
Result ShowInlineDialog(InlineDialog& layout, HWND owner, DLGPROC proc, const Args& args) {
    DialogRun<Args, Result> run{args, {}};
    run.result.confirmed = layout.Run(owner, proc, reinterpret_cast<LPARAM>(&run)) == IDOK;
    return run.result;
}
