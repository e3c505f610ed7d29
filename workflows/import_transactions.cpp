#include "workflows/import_transactions.h"

#include <windows.h>
#include <commdlg.h>

#include "core/dates.h"
#include "core/description_index.h"
#include "core/register.h"
#include "interchange/code_page.h"
#include "interchange/csv_layout.h"
#include "interchange/import_plan.h"
#include "interchange/import_text.h"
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
constexpr DWORD LargestImportFile = 64u << 20;  // far beyond any statement

// See the export command: comdlg32 is loaded only when wanted.
BOOL AskOpenPath(OPENFILENAMEW* dialog) {
    using OpenDialog = BOOL(WINAPI*)(LPOPENFILENAMEW);
    HMODULE library = LoadLibraryA("comdlg32.dll");
    if (!library) return FALSE;
    auto show = reinterpret_cast<OpenDialog>(reinterpret_cast<void*>(GetProcAddress(library, "GetOpenFileNameW")));
    return show ? show(dialog) : FALSE;
}

// The whole file; an empty message when it was read.
std::string ReadStatementFile(const std::string& path, std::string& text) {
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "The file cannot be opened:\n" + path;
    DWORD error = ReadAllOf(file, text, LargestImportFile);
    CloseHandle(file);
    if (error == ERROR_FILE_TOO_LARGE) return "The file is too large to be a bank statement:\n" + path;
    if (error != 0) return "The file cannot be read:\n" + path;
    return std::string();
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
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
    Register& ledger = window.account.ledger;
    std::string text;
    std::string problem = ReadStatementFile(path, text);
    ImportReading reading;
    // The readers' texts are in the register's code page; a problem with the file names its path.
    if (problem.empty()) {
        reading = ReadImportText(text, g_Date.m_DateFormat, AskCsvLayout);
        problem = Cp1252ToUtf8(reading.message);
    }
    if (!reading.ok) {
        if (!problem.empty()) ShowInfoUtf8(problem + "\nNothing was imported.", ImportCaption);
        window.grid.RefreshGrid(true);
        return;
    }
    if (!reading.leftOut.empty()) {
        // Said before the preview, so that nothing leaves the file unseen.
        constexpr size_t Listed = 10;
        const size_t count = reading.leftOut.size();
        std::string text = std::to_string(count) +
                           (count == 1 ? " line of the file is" : " lines of the file are") + " not imported:";
        for (size_t i = 0; i < count && i < Listed; ++i)
            text += "\nLine " + std::to_string(reading.leftOut[i].line) + ": " + reading.leftOut[i].text;
        if (count > Listed) text += "\n... and " + std::to_string(count - Listed) + " more.";
        ShowInfo(text.c_str(), ImportCaption);
    }
    if (reading.transactions.empty()) {
        ShowInfo("The file holds no transactions. Nothing was imported.", ImportCaption);
        window.grid.RefreshGrid(true);
        return;
    }
    // Until the statement can be picked, the first account's is offered, and the others are named.
    const std::string leftOut = LeftOutSectionsNote(reading);
    if (!leftOut.empty()) ShowInfo(leftOut.c_str(), ImportCaption);
    std::vector<ImportCandidate> candidates = PlanImport(ledger.head, reading.transactions);
    std::vector<bool> chosen;
    if (AskImportChoice(candidates, Utf8ToCp1252(FileNameOf(path)), chosen)) {
        std::vector<TransRecord> records;
        for (size_t i = 0; i < candidates.size(); ++i)
            if (chosen[i]) records.push_back(candidates[i].record);
        if (!records.empty()) {
            // Completion does not offer imported descriptions until the next
            // open; a waiting build must not see them either.
            window.account.descriptions.BuildBeforeListChange();
            InsertWhereTheySort(ledger, records);
            window.account.descriptions.Rebuild(ledger.head);
            ledger.MarkModified();
            ledger.Recalculate();
            // One save for the whole import, and one step to undo; when it
            // fails its message has been shown and the register stays
            // modified, as with any save.
            window.account.history.NameNextChange("Import");
            if (SaveShownAccount(window.grid))
                ShowInfo((std::to_string(records.size()) +
                          (records.size() == 1 ? " transaction has" : " transactions have") + " been imported.")
                             .c_str(),
                         ImportCaption);
        }
    }
    window.grid.RefreshGrid(true);
    window.grid.UpdateScrollBar();
}
