/*
 * Lets the user pick an account, confirms the choice in a second dialog and removes the account's
 * files. The picked account is a local of DeleteAccount, and its address reaches the confirmation
 * dialog as the init parameter. The deletion runs inside that dialog's OK handler, and its outcome
 * comes back as the dialog's result. The account file goes first, and only its failure stops the
 * rest; leftovers of the other kinds are reported and the account still counts as deleted. When
 * the deleted account was the open one, it is closed and another is chosen.
 */
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "storage/app_paths.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "storage/options_file.h"
#include "storage/acct_info.h"
#include "storage/account_backup.h"
#include "storage/addition_file_win.h"
#include "workflows/account_list.h"
#include "workflows/account_workflows.h"
#include "workflows/workflow_steps.h"
#include "register_view/window_state.h"
#include "interchange/code_page.h"
#include "win_base/wide_path.h"

namespace {
constexpr int NameId = 2110;
constexpr int FileNameId = 2113;
constexpr INT_PTR Deleted = 1;
// The value 3 differs from IDOK (1) and IDCANCEL (2), so the caller needs to test for Deleted
// alone.
constexpr INT_PTR NotDeleted = 3;  // OK pressed, but the account file is still there

// Windows file names ignore letter case: one file, however its path is spelt.
bool SamePath(const char* a, const char* b) { return lstrcmpiA(a, b) == 0; }

// Already gone counts as deleted; a missing folder (a removed drive) does not.
bool Gone(BOOL deleted) { return deleted || GetLastError() == ERROR_FILE_NOT_FOUND; }

// Deletes the account file, then its side file, its addition files and its backups.  An account
// file that stays is reported and the account counts as not deleted.
INT_PTR DeleteSelectedAccount(const PickedAccount& picked) {
    const char* path = picked.path.c_str();
    const char* name = picked.name.c_str();
    char text[2048];
    if (!Gone(DeleteFileW(WidePath(path).c_str()))) {
        std::snprintf(text, sizeof text,
                      "The account \"%s\" could not be deleted.\nIts file %s may be open in another "
                      "program, or the drive may be write-protected.\nThe account has not been changed.",
                      Cp1252ToUtf8(name).c_str(), path);
        ShowInfoUtf8(text, "Delete Account Error");
        return NotDeleted;
    }
    // From here on the account itself is gone, so a failure is only reported and the remaining
    // files are still tried.
    std::string sidePath = SideFilePath(path);
    if (!Gone(DeleteFileW(WidePath(sidePath).c_str()))) {
        std::snprintf(text, sizeof text,
                      "The account \"%s\" has been deleted, but its account information file\n%s\n"
                      "could not be deleted. Delete that file yourself.",
                      Cp1252ToUtf8(name).c_str(), sidePath.c_str());
        ShowInfoUtf8(text, "Delete Account Error");
    }
    for (const std::string& file : DeleteAdditionFiles(path)) {
        std::snprintf(text, sizeof text,
                      "The account \"%s\" has been deleted, but its file\n%s\ncould not be deleted. Delete "
                      "that file yourself.",
                      Cp1252ToUtf8(name).c_str(), file.c_str());
        ShowInfoUtf8(text, "Delete Account Error");
    }
    int left = RemoveBackupsOf(path);
    if (left > 0) {
        std::snprintf(text, sizeof text,
                      "The account \"%s\" has been deleted, but %d of its backup files in\n%s\n"
                      "could not be deleted. Delete them yourself.",
                      Cp1252ToUtf8(name).c_str(), left, BackupFolderFor(path).c_str());
        ShowInfoUtf8(text, "Delete Account Error");
    }
    return Deleted;
}

// lParam: the PickedAccount to delete.
INT_PTR CALLBACK DeleteVerifyProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // The slot holds zero until WM_INITDIALOG fills it, which is why OK also tests the pointer.
    auto* picked = reinterpret_cast<const PickedAccount*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        picked = reinterpret_cast<const PickedAccount*>(lParam);
        PrepareDialog(dialog, DLG_DELETE_VERIFY, DialogFontBold, 0);
        SetDlgItemTextA(dialog, NameId, picked->name.c_str());
        SetDlgItemTextW(dialog, FileNameId, WideText(picked->fileName).c_str());
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && picked) {
            // The deletion finishes, messages included, before EndDialog is called, because its
            // outcome is the dialog's result.
            EndDialog(dialog, DeleteSelectedAccount(*picked));
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
}  // namespace

// Takes a pick only when the list ends with result 1. An empty path, or one of PathBufferSize
// bytes or more, is refused, so an accepted path fits a buffer of that size with its terminator.
bool PickAccountToDelete(PickedAccount& picked) {
    AccountList list(ListTitleDelete);
    BuildAccountList(list);
    ShowAccountList(list);
    if (list.result != 1) return false;
    picked = GetPickedAccount(list);
    return !picked.path.empty() && picked.path.size() < PathBufferSize;
}

void DeleteAccount(WindowState& window) {
    PickedAccount picked;
    if (!PickAccountToDelete(picked)) return;
    INT_PTR ended =
        DialogBoxFromTable(g_hWndMain, DLG_DELETE_VERIFY, DeleteVerifyProc, reinterpret_cast<LPARAM>(&picked));
    // Deleting an account that is not open leaves the window alone. The path is compared before
    // CloseAccount runs, and mostRecent is already blank when ChooseAccountAfterDelete is called.
    if (ended == Deleted && SamePath(picked.path.c_str(), window.account.path)) {
        CloseAccount(window);
        std::memset(OptionsData().mostRecent, 0, sizeof OptionsData().mostRecent);
        ChooseAccountAfterDelete(window);
    }
}
