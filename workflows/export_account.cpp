#include "workflows/export_account.h"

#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <cstring>

#include "core/dates.h"
#include "core/register.h"
#include "interchange/code_page.h"
#include "interchange/export_file_name.h"
#include "interchange/export_writer.h"
#include "interchange/import_values.h"
#include "register_view/edit_grid.h"
#include "storage/app_paths.h"
#include "workflows/export_save_dialog.h"
#include "workflows/export_target.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "workflows/print_range_dialog.h"
#include "storage/account_file.h"
#include "win_base/wide_path.h"

namespace {
const char* const ExportCaption = "Export Account Data";

std::string Extension(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t slash = path.find_last_of("\\/");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return Lowercase(path.substr(dot));
}

// The chosen file may be written: not inside CKdata or CKoptions (refused
// before any question, since the file there is an account or the options),
// and a file that is there only after the user agrees to replace it.
bool MayWriteTo(HWND dialog, const std::string& path) {
    if (IsInsideProgramFolders(path)) {
        MessageBoxA(dialog, ExportInsideProgramFoldersText, ExportCaption, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
    std::string question = path + " already exists.\nDo you want to replace it?";
    return MessageBoxW(dialog, WideText(question).c_str(), WideText(ExportCaption).c_str(),
                       MB_YESNO | MB_ICONWARNING) == IDYES;
}

// A name ending in one type's extension follows the type chosen under Files
// of type, so Save writes the chosen kind; Save is let through only for a
// file MayWriteTo accepts, and the dialog stays open otherwise.
UINT_PTR CALLBACK ExportDialogHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY) return 0;
    const auto* note = reinterpret_cast<const OFNOTIFYW*>(lParam);
    HWND dialog = GetParent(child);
    if (note->hdr.code == CDN_FILEOK) {
        if (MayWriteTo(dialog, Utf8Text(note->lpOFN->lpstrFile, wcslen(note->lpOFN->lpstrFile)))) return 0;
        SetWindowLongPtrA(child, DWLP_MSGRESULT, 1);
        return 1;
    }
    if (note->hdr.code != CDN_TYPECHANGE) return 0;
    wchar_t name[MAX_PATH] = {};
    if (SendMessageW(dialog, CDM_GETSPEC, MAX_PATH, reinterpret_cast<LPARAM>(name)) <= 0) return 0;
    std::string fileName = Utf8Text(name, wcslen(name));
    std::string extension = Extension(fileName);
    if (extension != ".csv" && extension != ".qif") return 0;
    fileName.resize(fileName.size() - extension.size());
    fileName += note->lpOFN->nFilterIndex == 2 ? ".qif" : ".csv";
    // The name box is a combo box (cmb13) or, in older dialogs, an edit (edt1).
    int box = GetDlgItem(dialog, cmb13) ? cmb13 : edt1;
    SendMessageW(dialog, CDM_SETCONTROLTEXT, box, reinterpret_cast<LPARAM>(WideText(fileName).c_str()));
    return 0;
}
}  // namespace

bool ExportAsQif(const std::string& path, int filterIndex) {
    std::string extension = Extension(path);
    if (extension == ".qif") return true;
    if (extension == ".csv") return false;
    return filterIndex == 2;
}

void ExportAccountData(WindowState& window) {
    Register& ledger = window.account.ledger;
    if (!ledger.accountOpen) return;
    PrintRangeDialogResult asked = ShowPrintRangeDialog(g_hWndMain);
    if (!asked.confirmed) {
        window.grid.RefreshGrid(true);
        return;
    }
    const PrintRange& range = asked.range;

    ExportSaveArgs save;
    save.owner = g_hWndMain;
    save.accountName.assign(window.account.header.accountName,
                            strnlen(window.account.header.accountName, AccountNameSize));
    save.title = ExportCaption;
    save.filter = L"CSV files (*.csv)\0*.csv\0QIF files (*.qif)\0*.qif\0";
    save.hook = ExportDialogHook;
    ExportSaveResult chosen = AskExportSavePath(save);
    if (chosen.chosen) {
        const std::string& path = chosen.path;
        // The hook has refused these already; nothing is written there whatever the dialog returns.
        if (IsInsideProgramFolders(path)) {
            ShowInfo(ExportInsideProgramFoldersText, ExportCaption);
        } else {
            bool qif = ExportAsQif(path, chosen.filterIndex);
            std::string text =
                qif ? AccountQifText(ledger.head, range, g_Date.m_DateFormat) : AccountCsvText(ledger.head, range);
            if (WriteExportFile(path, text))
                ShowInfoUtf8("The account data has been exported to\n" + path, ExportCaption);
            else
                ShowInfoUtf8("The account data could not be written to\n" + path +
                                 "\nCheck that the drive is ready and not write-protected.",
                             ExportCaption);
        }
    }
    window.grid.RefreshGrid(true);
}
