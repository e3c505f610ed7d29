/*
 * Finds the account files on disk, turns them into a list of entries and lets the user pick one in
 * a dialog. BuildAccountList fills the AccountList, ShowAccountList runs the dialog on that same
 * object, and GetPickedAccount turns the selection into an entry, so they are called in that
 * order. The dialog procedure writes the selection straight into the caller's list, which must
 * therefore outlive the dialog.
 */
#include "workflows/account_list.h"

#include <windows.h>

#include <cstring>

#include "storage/app_paths.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "storage/account_file.h"
#include "storage/data_file_win.h"
#include "register_view/show_outcome.h"
#include "workflows/account_file_probe.h"
#include "storage/account_names.h"
#include "storage/folder_files_win.h"
#include "win_base/wide_path.h"

const char* const ListTitleOpen = "OPEN EXISTING ACCOUNT";
const char* const ListTitleDelete = "DELETE EXISTING ACCOUNT";

namespace {
constexpr int ListBoxId = 2110;
constexpr int FileNameId = 2113;

// Cuts after the last slash of either kind: "Data/A.CKB" gives "A.CKB", and a path without a slash
// comes back whole.
std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ShowFileNameOf(HWND dialog, const AccountList& list) {
    if (list.selection >= 1 && list.selection <= list.count)
        SetDlgItemTextW(dialog, FileNameId, WideText(list.entries[list.selection - 1].fileName).c_str());
}

INT_PTR CALLBACK AccountListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* list = (AccountList*)GetWindowLongPtrA(dialog, DWLP_USER);
    switch (message) {
    case WM_INITDIALOG: {
        list = (AccountList*)lParam;
        SetWindowLongPtrA(dialog, DWLP_USER, (LONG_PTR)list);
        PrepareDialog(dialog, list->title == ListTitleDelete ? DLG_DELETE_ACCOUNT : DLG_OPEN_ACCOUNT,
                      DialogFontBold, 0);
        HWND box = GetDlgItem(dialog, ListBoxId);
        for (const auto& entry : list->entries) SendMessageA(box, LB_ADDSTRING, 0, (LPARAM)entry.name.c_str());
        // LB_SETCURSEL sends no LBN_SELCHANGE, so the selection and the shown file name are set by
        // hand below to match row 0.
        SendMessageA(box, LB_SETCURSEL, 0, 0);
        list->selection = 1;
        ShowFileNameOf(dialog, *list);
        SetFocus(box);
        // FALSE keeps the focus just given to the list box; TRUE would let Windows move it to the
        // default control.
        return FALSE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case ListBoxId:
            if (HIWORD(wParam) == LBN_SELCHANGE) {
                LRESULT index = SendMessageA((HWND)lParam, LB_GETCURSEL, 0, 0);
                if (index != LB_ERR) {
                    // List box rows count from 0 and selection from 1, so row 2 becomes selection
                    // 3. This works only while the rows stand in the same order as entries.
                    list->selection = (int)index + 1;
                    ShowFileNameOf(dialog, *list);
                }
            } else if (HIWORD(wParam) == LBN_DBLCLK) {
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        case IDOK: EndDialog(dialog, IDOK); return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
}  // namespace

std::vector<std::string> ExistingAccountFiles() {
    std::vector<std::string> paths;
    std::vector<std::string> knownNames;
    for (int i = 0; i < KnownAccountCount; i++) {
        if (!AccountFileNames[i][0] || !AccountPaths[i][0]) continue;  // [0] is no account
        // The name is noted before the existence test, so FurtherAccountNames is told of each
        // known name even when the file is not at its known path.
        knownNames.push_back(AccountFileNames[i]);
        if (FileExists(AccountPaths[i])) paths.push_back(AccountPaths[i]);
    }
    for (const auto& name : FurtherAccountNames(FileNamesIn(DataFolderPath), knownNames)) {
        std::string path = DataFolderPath + name;
        if (path.size() < PathBufferSize) paths.push_back(path);  // longer ones cannot be opened
    }
    return paths;
}

int CountAccountFiles() { return (int)ExistingAccountFiles().size(); }

void BuildAccountList(AccountList& list) {
    list.entries.clear();
    for (const auto& path : ExistingAccountFiles()) {
        ACCOUNTDATA header;
        std::memset(&header, 0, sizeof header);
        std::string name;
        if (ReadAccountFileHeader(path.c_str(), header)) {
            // The name may fill its whole field in the file, so the last byte is forced to zero
            // before it is read as a C string.
            header.accountName[AccountNameSize - 1] = 0;
            name = header.accountName;
        } else {
            ShowOutcome(TheDataFile().ReadFailure());  // "Unable to open account %s.", if it says so
            // After a failed read the file is dropped only if CanOpenQuietly fails too. The list
            // can therefore be shorter than CountAccountFiles says.
            if (!CanOpenQuietly(path.c_str())) continue;
        }
        // A damaged file stays in the list so that it can be deleted; with no
        // name to show, its file name stands in.
        if (name.empty()) name = FileNameOf(path);
        list.entries.push_back({name, path, FileNameOf(path)});
    }
    list.count = (int)list.entries.size();
    list.selection = 1;
}

void ShowAccountList(AccountList& list) {
    // Set before the early return, so an empty list counts as not confirmed.
    list.result = 3;
    if (list.count == 0) {
        ShowInfo("There are no accounts to select. Create an account first.", "No Accounts Found");
        return;
    }
    int index = list.title == ListTitleDelete ? DLG_DELETE_ACCOUNT : DLG_OPEN_ACCOUNT;
    INT_PTR ended = DialogBoxFromTable(g_hWndMain, index, AccountListProc, (LPARAM)&list);
    list.result = ended == IDOK ? 1 : 3;
}

// Looks at selection alone, not at result: after a cancelled dialog it still returns the
// highlighted entry, so callers must check result first. With an empty list the default selection
// of 1 exceeds count 0 and gives an empty pick.
PickedAccount GetPickedAccount(const AccountList& list) {
    if (list.selection < 1 || list.selection > list.count) return PickedAccount();
    const AccountEntry& entry = list.entries[list.selection - 1];
    return PickedAccount{entry.path, entry.name, entry.fileName};
}
