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
#include "interchange/code_page.h"
#include "win_base/wide_path.h"

namespace {
constexpr int NameId = 2110;
constexpr int FileNameId = 2113;
constexpr INT_PTR Deleted = 1;
constexpr INT_PTR NotDeleted = 3;  // OK pressed, but the account file is still there

// Windows file names ignore letter case: one file, however its path is spelt.
bool SamePath(const char* a, const char* b) { return lstrcmpiA(a, b) == 0; }

// Already gone counts as deleted; a missing folder (a removed drive) does not.
bool Gone(BOOL deleted) { return deleted || GetLastError() == ERROR_FILE_NOT_FOUND; }

// Deletes the account file, then its side file, its addition files and its backups.  An account
// file that stays is reported and the account counts as not deleted.
INT_PTR DeleteSelectedAccount() {
    char text[2048];
    if (!Gone(DeleteFileW(WidePath(SelectedAccountPath).c_str()))) {
        std::snprintf(text, sizeof text,
                      "The account \"%s\" could not be deleted.\nIts file %s may be open in another "
                      "program, or the drive may be write-protected.\nThe account has not been changed.",
                      Cp1252ToUtf8(SelectedAccountName).c_str(), SelectedAccountPath);
        ShowInfoUtf8(text, "Delete Account Error");
        return NotDeleted;
    }
    std::string sidePath = SideFilePath(SelectedAccountPath);
    if (!Gone(DeleteFileW(WidePath(sidePath).c_str()))) {
        std::snprintf(text, sizeof text,
                      "The account \"%s\" has been deleted, but its account information file\n%s\n"
                      "could not be deleted. Delete that file yourself.",
                      Cp1252ToUtf8(SelectedAccountName).c_str(), sidePath.c_str());
        ShowInfoUtf8(text, "Delete Account Error");
    }
    for (const std::string& name : DeleteAdditionFiles(SelectedAccountPath)) {
        std::snprintf(text, sizeof text,
                      "The account \"%s\" has been deleted, but its file\n%s\ncould not be deleted. Delete "
                      "that file yourself.",
                      Cp1252ToUtf8(SelectedAccountName).c_str(), name.c_str());
        ShowInfoUtf8(text, "Delete Account Error");
    }
    int left = RemoveBackupsOf(SelectedAccountPath);
    if (left > 0) {
        std::snprintf(text, sizeof text,
                      "The account \"%s\" has been deleted, but %d of its backup files in\n%s\n"
                      "could not be deleted. Delete them yourself.",
                      Cp1252ToUtf8(SelectedAccountName).c_str(), left,
                      BackupFolderFor(SelectedAccountPath).c_str());
        ShowInfoUtf8(text, "Delete Account Error");
    }
    return Deleted;
}

INT_PTR CALLBACK DeleteVerifyProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        PrepareDialog(dialog, DLG_DELETE_VERIFY, DialogFontBold, 0);
        SetDlgItemTextA(dialog, NameId, SelectedAccountName);
        SetDlgItemTextW(dialog, FileNameId, WideText(SelectedFileName).c_str());
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            EndDialog(dialog, DeleteSelectedAccount());
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
}  // namespace

bool PickAccountToDelete() {
    AccountList list(ListTitleDelete);
    BuildAccountList(list);
    ShowAccountList(list);
    if (list.result != 1) return false;
    std::string path = GetPickedAccount(list);
    return !path.empty() && CopyToBuffer(SelectedAccountPath, path.c_str());
}

void DeleteAccount() {
    char kept[PathBufferSize];
    std::memcpy(kept, CurrentAccountPath, sizeof kept);
    if (PickAccountToDelete()) {
        INT_PTR ended = DialogBoxFromTable(g_hWndMain, DLG_DELETE_VERIFY, DeleteVerifyProc, 0);
        if (ended == Deleted && SamePath(SelectedAccountPath, CurrentAccountPath)) {
            CloseAccount();
            std::memset(OptionsData().mostRecent, 0, sizeof OptionsData().mostRecent);
            CopyToBuffer(SelectedAccountPath, "");
            ChooseAccountAfterDelete();
        }
    }
    CopyToBuffer(SelectedAccountPath, kept);
}
