#include "workflows/import_transactions.h"

#include <windows.h>
#include <commdlg.h>

#include "core/dates.h"
#include "core/description_index.h"
#include "core/register.h"
#include "interchange/code_page.h"
#include "interchange/csv_layout.h"
#include "interchange/import_plan.h"
#include "storage/import_memory_win.h"
#include "register_view/show_outcome.h"
#include "workflows/import_steps.h"
#include "storage/account_file.h"
#include "register_view/edit_grid.h"
#include "storage/app_paths.h"
#include "storage/whole_file_win.h"
#include "workflows/import_dialogs.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "win_base/wide_path.h"
#include "register_view/save_account.h"

namespace {
// See the export command: comdlg32 is loaded only when wanted.
BOOL AskOpenPath(OPENFILENAMEW* dialog) {
    using OpenDialog = BOOL(WINAPI*)(LPOPENFILENAMEW);
    HMODULE library = LoadLibraryA("comdlg32.dll");
    if (!library) return FALSE;
    auto show = reinterpret_cast<OpenDialog>(reinterpret_cast<void*>(GetProcAddress(library, "GetOpenFileNameW")));
    return show ? show(dialog) : FALSE;
}

}  // namespace

void ImportTransactions(WindowState& window) {
    Register& ledger = window.account.ledger;
    if (!ledger.accountOpen) return;
    std::wstring path(32768, L'\0');  // the longest path Windows allows
    std::wstring folder = WideText(BaseFolderPath), title = WideText(ImportCaption);
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = g_hWndMain;
    dialog.lpstrFilter =
        L"Bank statements (*.ofx;*.qfx;*.qif;*.csv)\0*.ofx;*.qfx;*.qif;*.csv\0All files (*.*)\0*.*\0";
    dialog.lpstrFile = &path[0];
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    // The system's file dialogs cannot start in a longer folder (Wine's crashes).
    dialog.lpstrInitialDir = folder.size() < MAX_PATH ? folder.c_str() : nullptr;
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!AskOpenPath(&dialog)) {
        window.grid.RefreshGrid(true);
        return;
    }
    ImportFile(window, Utf8Text(path.c_str(), wcslen(path.c_str())));
}

void ImportFile(WindowState& window, const std::string& path) {
    // What the steps need of the open account goes in, the records chosen come out.
    Account& account = window.account;
    Register& ledger = account.ledger;
    const ImportMemoryLoad memory = LoadImportMemory(account.path, g_Date.TodayKey());
    if (!memory.message.ok) ShowOutcome(memory.message);
    ImportStepsArgs args;
    args.owner = g_hWndMain;
    args.path = path;
    args.head = ledger.head;
    args.dateFormat = g_Date.m_DateFormat;
    args.memory = memory.memory;
    const ImportStepsResult steps = RunImportSteps(args);
    bool saved = steps.confirmed;
    const std::vector<TransRecord>& records = steps.records;
    if (!records.empty()) {
        // Completion does not offer imported descriptions until the next
        // open; a waiting build must not see them either.
        account.descriptions.BuildBeforeListChange();
        InsertWhereTheySort(ledger, records);
        account.descriptions.Rebuild(ledger.head);
        ledger.MarkModified();
        ledger.Recalculate();
        // One save for the whole import, and one step to undo; when it
        // fails its message has been shown and the register stays
        // modified, as with any save.
        account.history.NameNextChange("Import");
        saved = SaveShownAccount(window.grid);
    }
    // The bank ids only once the account holds their records: a later import
    // must never take an unsaved transaction as already there.
    if (saved && memory.maySave) {
        const Outcome kept = SaveImportMemory(account.path, steps.memory);
        if (!kept.ok) ShowOutcome(kept);
    }
    if (saved && !records.empty())
        ShowInfo((std::to_string(records.size()) +
                  (records.size() == 1 ? " transaction has" : " transactions have") + " been imported.")
                     .c_str(),
                 ImportCaption);
    window.grid.RefreshGrid(true);
    window.grid.UpdateScrollBar();
}
