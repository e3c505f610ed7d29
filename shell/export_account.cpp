/*
 * Turns the open account's transaction list into CSV text and writes it to a file chosen in the
 * system's save dialog. The suggested name comes from the account file, and the dialog's answer
 * returns in the same buffer, which then names the file to write. The text is built only after a
 * name is chosen, and the grid is redrawn whether the export ran, failed or was cancelled.
 */
#include "shell/export_account.h"

#include <windows.h>
#include <commdlg.h>

#include <cstring>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "storage/account_csv.h"
#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "win_base/message_box.h"

namespace {
const char* const ExportCaption = "Export Account Data";

// comdlg32 is loaded when the save dialog is wanted: importing it statically
// makes every window of a headless test program fail under Wine (its start-up
// ties the process to a desktop that has no display driver).
BOOL AskSavePath(OPENFILENAMEA* dialog) {
    using SaveDialog = BOOL(WINAPI*)(LPOPENFILENAMEA);
    HMODULE library = LoadLibraryA("comdlg32.dll");
    if (!library) return FALSE;
    auto show = reinterpret_cast<SaveDialog>(reinterpret_cast<void*>(GetProcAddress(library, "GetSaveFileNameA")));
    return show ? show(dialog) : FALSE;
}

// The account file's name with ".csv" instead of its extension.
std::string SuggestedName() {
    std::string path = CurrentAccountPath;
    size_t slash = path.rfind('\\');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The dot is looked for after the folders are cut off, so one in a folder name does no harm:
    // "D:\my.books\home.dat" gives "home.csv".
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    if (name.empty() || name == "new") name = "Account";
    return name + ".csv";
}

bool WriteWhole(const char* path, const std::string& text) {
    // CREATE_ALWAYS empties an existing file; the dialog's OFN_OVERWRITEPROMPT has asked about
    // that already.
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
              written == text.size();
    // CloseHandle stands first so that the handle is closed even when the write failed.
    return CloseHandle(file) && ok;
}
}  // namespace

void ExportAccountData() {
    if (!g_Register.accountOpen) return;
    char path[MAX_PATH] = {};
    std::string suggested = SuggestedName();
    // One byte less than the buffer: the zeroed array then keeps its final terminator even for a
    // name that is cut.
    std::strncpy(path, suggested.c_str(), sizeof path - 1);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = g_hWndMain;
    // Pairs of label and pattern; the literal's own terminator after the last "\0" makes the
    // double zero that ends the list.
    dialog.lpstrFilter = "CSV files (*.csv)\0*.csv\0All files (*.*)\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrInitialDir = BaseFolderPath.c_str();
    dialog.lpstrTitle = ExportCaption;
    dialog.lpstrDefExt = "csv";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (AskSavePath(&dialog)) {
        if (WriteWhole(path, AccountCsv(g_Register.head)))
            ShowInfo((std::string("The account data has been exported to\n") + path).c_str(), ExportCaption);
        else
            ShowInfo((std::string("The account data could not be written to\n") + path +
                      "\nCheck that the drive is ready and not write-protected.").c_str(),
                     ExportCaption);
    }
    g_Grid.RefreshGrid(true);
}
