// The Args-in, Result-out shape of a modal dialog: the procedure sees the
// Args it was shown with, and the Result it filled comes back only when the
// dialog ended with OK.
#include <gtest/gtest.h>

#include <string>

#include "win/support/dialog_answerer.h"
#include "win/support/test_windows.h"
#include "win_base/window_text.h"
#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_run.h"

namespace {
constexpr WORD TextId = 100;

struct EchoArgs {
    std::string text;
};
struct EchoResult {
    bool confirmed = false;
    std::string text;
};
using EchoRun = DialogRun<EchoArgs, EchoResult>;

// Shows the Args' text in its edit (inline) or the rename box (table); OK
// returns what the box holds then.
template <int EditId>
INT_PTR CALLBACK EchoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    EchoRun* run = RunOf<EchoRun>(dialog, message, lParam);
    switch (message) {
    case WM_INITDIALOG: SetDlgItemTextA(dialog, EditId, run->args.text.c_str()); return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            run->result.text = WindowTextOf(GetDlgItem(dialog, EditId));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            // What a procedure filled before a Cancel does not count.
            run->result.text = "filled before Cancel";
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

InlineDialog EchoLayout() {
    InlineDialog layout("Echo", 120, 60);
    layout.Add(nullptr, 0x0081, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 5, 5, 110, 12, TextId);
    layout.Button("OK", IDOK, 5, 40, 50, true);
    layout.Button("Cancel", IDCANCEL, 65, 40, 50);
    return layout;
}

// Reads the box the dialog filled from the Args, types a new text and presses button.
std::function<void(HWND)> SeeAndType(int editId, std::string& seen, const char* typed, int button) {
    return [editId, &seen, typed, button](HWND dialog) {
        seen = DialogAnswerer::ItemText(dialog, editId);
        SetDlgItemTextA(dialog, editId, typed);
        DialogAnswerer::Click(dialog, button);
    };
}

TEST(DialogRun, AnInlineDialogSeesItsArgsAndReturnsItsResultOnOk) {
    StandInMainWindow main(100, 100, 400, 300);
    DialogAnswerer answerer;
    InlineDialog layout = EchoLayout();
    std::string seen;

    answerer.HandleNextDialog(SeeAndType(TextId, seen, "typed", IDOK));
    EchoResult ok = ShowInlineDialog<EchoResult>(layout, main.Handle(), EchoProc<TextId>, EchoArgs{"given"});
    EXPECT_EQ(seen, "given");
    EXPECT_TRUE(ok.confirmed);
    EXPECT_EQ(ok.text, "typed");

    answerer.HandleNextDialog(SeeAndType(TextId, seen, "typed", IDCANCEL));
    EchoResult cancelled =
        ShowInlineDialog<EchoResult>(layout, main.Handle(), EchoProc<TextId>, EchoArgs{"again"});
    EXPECT_EQ(seen, "again");
    EXPECT_FALSE(cancelled.confirmed);
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
}

TEST(DialogRun, ATableDialogSeesItsArgsAndReturnsItsResultOnOk) {
    PrepareDialogEnvironment();
    StandInMainWindow main(100, 100, 400, 300);
    DialogAnswerer answerer;
    std::string seen;

    answerer.HandleNextDialog(SeeAndType(RenameNewNameId, seen, "New name", IDOK));
    EchoResult ok =
        ShowTableDialog<EchoResult>(main.Handle(), DLG_RENAME, EchoProc<RenameNewNameId>, EchoArgs{"Old name"});
    EXPECT_EQ(seen, "Old name");
    EXPECT_TRUE(ok.confirmed);
    EXPECT_EQ(ok.text, "New name");

    answerer.HandleNextDialog(SeeAndType(RenameNewNameId, seen, "New name", IDCANCEL));
    EXPECT_FALSE(ShowTableDialog<EchoResult>(main.Handle(), DLG_RENAME, EchoProc<RenameNewNameId>, EchoArgs{"x"})
                     .confirmed);
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
}
}  // namespace
