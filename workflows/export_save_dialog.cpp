#include "workflows/export_save_dialog.h"

#include <cwchar>

#include "interchange/code_page.h"
#include "interchange/export_file_name.h"
#include "storage/app_paths.h"
#include "win_base/wide_path.h"

namespace {
// comdlg32 is loaded when the dialog is first wanted: linking it statically
// makes every window of a headless test program fail under Wine (its start-up
// ties the process to a desktop that has no display driver).
BOOL AskSavePath(OPENFILENAMEW* dialog) {
    using SaveDialog = BOOL(WINAPI*)(LPOPENFILENAMEW);
    HMODULE library = LoadLibraryA("comdlg32.dll");
    if (!library) return FALSE;
    auto show = reinterpret_cast<SaveDialog>(reinterpret_cast<void*>(GetProcAddress(library, "GetSaveFileNameW")));
    return show ? show(dialog) : FALSE;
}
}  // namespace

ExportSaveResult AskExportSavePath(const ExportSaveArgs& args) {
    std::wstring wide = WideText(Cp1252ToUtf8(SafeExportName(args.accountName, ".csv")));
    wide.resize(32768, L'\0');  // the longest path Windows allows
    std::wstring folder = WideText(BaseFolderPath), title = WideText(args.title);
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = args.owner;
    dialog.lpstrFilter = args.filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = &wide[0];
    dialog.nMaxFile = static_cast<DWORD>(wide.size());
    // The system's file dialogs cannot start in a longer folder (Wine's crashes).
    dialog.lpstrInitialDir = folder.size() < MAX_PATH ? folder.c_str() : nullptr;
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"csv";
    // No OFN_OVERWRITEPROMPT: the hook asks, after refusing the program's folders.
    dialog.Flags =
        OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING |
        (args.hook ? OFN_ENABLEHOOK : 0);
    dialog.lpfnHook = args.hook;
    ExportSaveResult result;
    if (!AskSavePath(&dialog)) return result;
    result.chosen = true;
    result.path = Utf8Text(wide.c_str(), wcslen(wide.c_str()));
    result.filterIndex = static_cast<int>(dialog.nFilterIndex);
    return result;
}
