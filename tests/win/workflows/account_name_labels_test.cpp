// A label that shows the account's name shows it as it is: a label that
// takes "&" as the mark of its Alt letter would draw "Tom & Jerry" as
// "Tom _Jerry" and give the dialog a stray Alt shortcut.
#include <functional>
#include <string>

#include "workflows/rename_account.h"
#include "win_base/main_window_state.h"
#include "window_kit/dialogs/dialog_table.h"
#include "workflow_fixture.h"
#include "workflows/account_workflows.h"
#include "win/support/test_window.h"

namespace {
const char* const Name = "Tom & Jerry";

struct Label {
    std::string text;
    LONG style = 0;
};

Label LabelOf(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    return {DialogAnswerer::ItemText(dialog, id), control ? GetWindowLongA(control, GWL_STYLE) : 0};
}

INT_PTR CALLBACK PlainProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
}  // namespace

class AccountNameLabels : public WorkflowTest {
protected:
    void SetUp() override {
        WorkflowTest::SetUp();
        WriteAccount("CHECK1.CKB", Name, {{"20261105", 3.0, 0.0, false, "x"}});
        OpenFile("CHECK1.CKB");
    }
};

TEST_F(AccountNameLabels, ShowTheNameWithoutAnUnderlinedLetter) {
    struct Case {
        const char* where;
        int id;
        std::function<Label(DialogAnswerer&)> show;
    };
    const Case cases[] = {
        {"Rename Account", 2200,
         [](DialogAnswerer& answers) {
             Label shown;
             answers.HandleNextDialog([&shown](HWND dialog) {
                 shown = LabelOf(dialog, 2200);
                 DialogAnswerer::Click(dialog, IDCANCEL);
             });
             RenameOpenAccount(TestState());
             return shown;
         }},
        {"Delete Account Verification", 2110,
         [](DialogAnswerer& answers) {
             Label shown;
             answers.HandleNextDialog([](HWND dialog) {
                 HWND list = GetDlgItem(dialog, 2110);
                 SendMessageA(list, LB_SETCURSEL, 0, 0);
                 SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(2110, LBN_SELCHANGE), (LPARAM)list);
                 DialogAnswerer::Click(dialog, IDOK);
             });
             answers.HandleNextDialog([&shown](HWND dialog) {
                 shown = LabelOf(dialog, 2110);
                 DialogAnswerer::Click(dialog, IDCANCEL);
             });
             DeleteAccount(TestState());
             return shown;
         }},
        // Printing fills its label with the name the same way; no printer is
        // needed to look at it.
        {"Printing", 3070,
         [](DialogAnswerer& answers) {
             answers.HandleNextDialog([](HWND) {});  // it stays until it is destroyed
             HWND dialog = CreateDialogFromTable(g_hWndMain, DLG_PRINTING, PlainProc, 0);
             if (!dialog) return Label{};
             SetDlgItemTextA(dialog, 3070, Name);
             Label shown = LabelOf(dialog, 3070);
             DestroyWindow(dialog);
             return shown;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Label shown = c.show(answers);
        ASSERT_EQ(shown.text, Name) << "the dialog was not shown, or its label does not hold the name";
        EXPECT_TRUE(shown.style & SS_NOPREFIX)
            << "label " << c.id << " drops the \"&\" of \"" << Name << "\" and underlines what follows it";
    }
    EXPECT_TRUE(Exists("CHECK1.CKB"));
}
