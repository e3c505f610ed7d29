// Every field of a table dialog is named by its label, as a screen reader
// reads it through oleacc, and the caption-less start-up screen has a name.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

#include "workflows/app_commands.h"
#include "win/support/test_windows.h"
#include "win/support/accessibility_probe.h"
#include "window_kit/dialogs/dialog_table.h"
#include "workflows/intro_screen.h"

namespace {

// One expected pairing of field and label. Control ids repeat between dialogs, 2300 for instance
// in six of them, so a field is known only by dialog and id together.
struct NamedField {
    int dialog;
    int id;
    const wchar_t* name;  // the label's text, its "&" left out
};

const NamedField Fields[] = {
    {DLG_PRINT_RANGE, 2100, L"From:"},
    {DLG_PRINT_RANGE, 2101, L"To:"},
    {DLG_OPEN_ACCOUNT, 2110, L"Account:"},
    {DLG_DELETE_ACCOUNT, 2110, L"Account:"},
    {DLG_CREATE_NAME, 2120, L"Checking Account Name:"},
    {DLG_CREATE_BALANCE, 2120, L"Ending Balance:"},
    {DLG_CREATE_DATE, 2120, L"Date:"},
    {DLG_BALANCE, 2120, L"Current Balance:"},
    {DLG_RENAME, 2201, L"New Name:"},
    {DLG_CREATE_PASSWORD, 2300, L"Enter Password:"},
    {DLG_CONFIRM_PASSWORD, 2300, L"Re-enter Password:"},
    {DLG_PASSWORD, 2300, L"Enter Password:"},
    {DLG_REMOVE_PASSWORD, 2300, L"To remove password protection, enter your password:"},
    {DLG_CHANGE_PASSWORD, 2300, L"Old Password:"},
    {DLG_CHANGE_PASSWORD, 2301, L"New Password:"},
    {DLG_CONFIRM_NEW_PASSWORD, 2300, L"Re-enter New Password:"},
    {DLG_FIND, 2310, L"Find what:"},
    {DLG_ACCOUNT_INFO, 2320, L"Financial Institution:"},
    {DLG_ACCOUNT_INFO, 2321, L"Address:"},
    {DLG_ACCOUNT_INFO, 2322, L"Phone:"},
    {DLG_ACCOUNT_INFO, 2323, L"Account #:"},
    {DLG_ACCOUNT_INFO, 2324, L"Account Type:"},
    {DLG_ACCOUNT_INFO, 2325, L"Interest Rate:"},
    {DLG_ACCOUNT_INFO, 2326, L"Notes:"},
    {DLG_RESTORE_BACKUP, 2400, L"Choose the backup to restore:"},
};

// The dialog's index arrives in lParam, because the creating call passes the same number as table
// index and as init value. WM_INITDIALOG is the one message handled; TRUE leaves the first focus
// to the system.
INT_PTR CALLBACK PreparingProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        PrepareDialog(dialog, static_cast<int>(lParam), DialogFontBold, 0);
        return TRUE;
    }
    return FALSE;
}

// Cuts each wide character to one byte, so only ASCII text comes through unchanged. The field
// check compares the wide strings and uses this just for its messages.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The ids of the list boxes in the table above. They get a test of their own, so a system without
// a proxy for lists skips that test and still checks the text boxes.
bool IsList(const NamedField& field) { return field.id == 2110 || field.id == 2400; }

// What is wrong with the names of the fields chosen; unanswered collects the
// ones this system gives no proxy (Wine's oleacc has none for list boxes:
// their object is a plain client area without a name).
std::string NameFaults(bool lists, std::string& unanswered, std::string& why) {
    StandInMainWindow main(100, 80, 800, 600);
    std::string faults;
    for (const NamedField& field : Fields) {
        if (IsList(field) != lists) continue;
        HWND dialog = CreateDialogFromTable(main.Handle(), field.dialog, PreparingProc, field.dialog);
        // A dialog that cannot be made ends the run with this text as the result, which is not
        // empty and so fails the calling test.
        if (!dialog) return "dialog " + std::to_string(field.dialog) + " was not created";
        // The probe needs the live control, so it comes before DestroyWindow; after that only the
        // copied answer is used.
        AccessibleAnswer answer = ProbeClient(GetDlgItem(dialog, field.id));
        DestroyWindow(dialog);
        const std::string where = std::to_string(field.dialog) + "/" + std::to_string(field.id);
        // Keeps the reason of the latest field without an answer. A field that answers with the
        // plain client role adds to unanswered but leaves this text as it was.
        if (!answer.answered) why = answer.why;
        if (!answer.answered || answer.role == ROLE_SYSTEM_CLIENT) {
            unanswered += " " + where;
            continue;
        }
        // The table holds names without "&", so the mnemonic mark is taken out of the answer
        // before the two are compared.
        if (WithoutMnemonic(answer.name) != field.name)
            faults += where + ": named \"" + Narrow(answer.name) + "\", label \"" + Narrow(field.name) + "\"\n";
    }
    return faults;
}

TEST(DialogFieldNames, EveryTextBoxIsNamedByItsLabel) {
    std::string unanswered, why;
    EXPECT_EQ(NameFaults(false, unanswered, why), "");
    // The faults are compared first: a wrong name among the fields that did answer still fails the
    // test, since googletest counts a test with a failure as failed even if it is skipped
    // afterwards.
    if (!unanswered.empty()) GTEST_SKIP() << "no accessible object (" << why << ") for" << unanswered;
}

TEST(DialogFieldNames, EveryListIsNamedByItsLabel) {
    std::string unanswered, why;
    EXPECT_EQ(NameFaults(true, unanswered, why), "");
    if (!unanswered.empty())
        GTEST_SKIP() << "not checked: this system gives these lists (dialog/control) no accessible proxy:"
                     << unanswered;
}

TEST(DialogFieldNames, TheStartUpScreenIsNamedAfterTheProgram) {
    StandInMainWindow main(100, 80, 800, 600);
    HWND screen = nullptr;
    struct Capture {
        // Hands every message to the program's own procedure, so the screen is set up here as
        // IntroScreenProc does it.
        static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
            return IntroScreenProc(dialog, message, wParam, lParam);
        }
    };
    screen = CreateDialogFromTable(main.Handle(), DLG_INTRO, Capture::Proc, 0);
    ASSERT_NE(screen, nullptr);
    AccessibleAnswer answer = ProbeClient(screen);
    DestroyWindow(screen);
    // Without an accessible object there is neither name nor description to compare, so the test
    // is skipped with the probe's reason.
    if (!answer.answered) GTEST_SKIP() << "no accessible object under this system: " << answer.why;
    EXPECT_EQ(Narrow(answer.name), "Tillory");
    // What the pictures show, in words.
    EXPECT_EQ(Narrow(answer.description),
              "Tillory checkbook register. Tillory - portable checkbook, free to use and share.");
}

}  // namespace
