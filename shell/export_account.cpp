#include "shell/export_account.h"

#include <windows.h>
#include <commdlg.h>

#include <cstring>

#include "core/dates.h"
#include "core/money.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "win_base/app_paths.h"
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

std::string Field(const char* text, size_t size) {
    std::string value(text, strnlen(text, size));
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Amount(double value) { return value == 0.0 ? std::string() : FormatAmount(value); }

bool IsBlank(const TransRecord& r) {
    return !r.dateKey[0] && !r.number[0] && !r.description[0] && r.payment == 0.0 && r.deposit == 0.0;
}

// The account file's name with ".csv" instead of its extension.
std::string SuggestedName() {
    std::string path = CurrentAccountPath;
    size_t slash = path.rfind('\\');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    if (name.empty() || name == "new") name = "Account";
    return name + ".csv";
}

bool WriteWhole(const char* path, const std::string& text) {
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
              written == text.size();
    return CloseHandle(file) && ok;
}
}  // namespace

std::string AccountCsv(const TransNode* head) {
    std::string csv = "R,Date,Num,Description,Payment,Deposit,Balance\r\n";
    double balance = 0.0;
    for (const TransNode* node = head; node; node = node->next) {
        const TransRecord& r = node->record;
        if (IsBlank(r)) continue;
        balance = SnapToZero(balance + r.deposit - r.payment);
        std::string date = r.dateKey[0] ? g_Date.KeyToDisplay(r.dateKey) : "";
        csv += std::string(IsReconciled(r) ? "R" : "") + "," + date + "," +
               Field(r.number, sizeof r.number) + "," + Field(r.description, sizeof r.description) +
               "," + Amount(r.payment) + "," + Amount(r.deposit) + "," + FormatAmount(balance) + "\r\n";
    }
    return csv;
}

void ExportAccountData() {
    if (!g_Register.accountOpen) return;
    char path[MAX_PATH] = {};
    std::string suggested = SuggestedName();
    std::strncpy(path, suggested.c_str(), sizeof path - 1);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = g_hWndMain;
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
