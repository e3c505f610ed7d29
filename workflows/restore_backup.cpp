/*
 * Puts an earlier backup copy in place of the open account and loads the account again.
 * RestoreFromBackup lists the copies, RestoreListProc records the picked index, and
 * ReplaceAccountWithBackup checks that copy, asks, backs up the present state and only then
 * overwrites the account file. The order matters: nothing on disk changes before the user says
 * Yes, and a failed backup stops the restore. The undo history is held aside while the account is
 * reopened, then put back so that the restore becomes one step of it.
 */
#include "workflows/restore_backup.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/money.h"
#include "core/register.h"
#include "storage/account_data.h"
#include "storage/acct_info.h"
#include "storage/app_paths.h"
#include "storage/backup_names.h"
#include "storage/log.h"
#include "storage/path_parts.h"
#include "storage/replace_file_win.h"
#include "storage/whole_file_win.h"
#include "register_view/undo_commands.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "window_kit/dialogs/dialog_table.h"
#include "workflows/account_workflows.h"

namespace {
const char* const Caption = "Restore from Backup";
constexpr int ListId = 2400;

// Lives on RestoreFromBackup's stack; RestoreListProc gets its address through lParam. picked is
// an index into entries and stays -1 until OK or a double click finds a selected line.
struct RestoreChoice {
    std::vector<BackupEntry> entries;
    int picked = -1;
};

INT_PTR CALLBACK RestoreListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* choice = reinterpret_cast<RestoreChoice*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        choice = reinterpret_cast<RestoreChoice*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        PrepareDialog(dialog, DLG_RESTORE_BACKUP, DialogFontBold, 0);
        HWND list = GetDlgItem(dialog, ListId);
        // The two stops, in dialog units, serve the two tabs BackupListLine writes: the count
        // starts at the first, the balance at the second.
        INT stops[] = {56, 120};
        SendMessageA(list, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops));
        // Lines must stay in the order of entries, because the selected line's number is later
        // used directly as an index into them.
        for (const auto& entry : choice->entries)
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(BackupListLine(entry).c_str()));
        SendMessageA(list, LB_SETCURSEL, 0, 0);
        // Returning FALSE keeps this focus; after TRUE Windows would set the focus itself.
        SetFocus(list);
        return FALSE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case ListId:
            // Selection changes and other notices end here; a double click goes on as if OK had
            // been pressed.
            if (HIWORD(wParam) != LBN_DBLCLK) return TRUE;
            [[fallthrough]];
        case IDOK: {
            LRESULT index = SendDlgItemMessageA(dialog, ListId, LB_GETCURSEL, 0, 0);
            choice->picked = index == LB_ERR ? -1 : static_cast<int>(index);
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}

// Writes bytes in target's place through the temporary beside it.
bool ReplaceWith(const std::string& target, const std::string& bytes) {
    ReplacingFile out;
    if (!out.Create(target, GENERIC_READ | GENERIC_WRITE, 0)) return false;
    DWORD written = 0;
    // An empty string needs no write and yields an empty file. A write that reports success but
    // stored fewer bytes counts as failed too, so that a half-written temporary does not take the
    // target's place.
    if (!bytes.empty() &&
        (!StorageWriteFile(out.Handle(), bytes.data(), static_cast<DWORD>(bytes.size()), &written) ||
         written != bytes.size())) {
        out.Abandon();
        return false;
    }
    return out.Commit();
}

// Today's copy exists whole, holds something other than the account as it is now,
// and is not the copy going back: backing up now would leave the account
// from before today's first save in no file.
bool WouldLoseTodaysCopy(const std::string& accountPath, const BackupEntry& backup) {
    std::string today = BackupFolderFor(accountPath) + BackupFileName(FileNameOf(accountPath), g_Date.TodayKey());
    // Compared without regard to case, as Windows treats file names. When today's copy is itself
    // the one going back, its contents live on in the account file.
    if (_stricmp(backup.path.c_str(), today.c_str()) == 0) return false;
    if (!BackupIsWhole(today)) return false;  // a copy cut short holds nothing to keep
    std::string todaysBytes, currentBytes;
    if (ReadWholeFile(today, todaysBytes) != 0) return false;
    // An account that cannot be read counts as different, so the question then gives the stronger
    // wording. Identical bytes mean the new backup loses nothing.
    return ReadWholeFile(accountPath, currentBytes) != 0 || todaysBytes != currentBytes;
}

// The name in an account file's header, as the file holds it now.
std::string AccountNameOf(const std::string& bytes) {
    ACCOUNTDATA header = {};
    // Copies no more than the header's size; a shorter file leaves the rest zero, and an empty one
    // gives an empty name. strnlen below stops at the field's end when a name fills it without a
    // terminator.
    std::memcpy(&header, bytes.data(), std::min(bytes.size(), sizeof header));
    return std::string(header.accountName, strnlen(header.accountName, sizeof header.accountName));
}

void ReopenAccount(WindowState& window, const std::string& accountPath) {
    OpenAccount(window, OpenRequest::File(accountPath));
}
}  // namespace

std::string BackupListLine(const BackupEntry& entry) {
    std::string line = DayKeyAsIsoDate(entry.dayKey) + "\t";
    // A damaged copy still gets its line, so that line numbers keep matching the entries;
    // ReplaceAccountWithBackup turns it down if it is picked.
    if (!entry.whole || !entry.figures.isAccount) return line + "(damaged: cannot be restored)";
    size_t n = entry.figures.transactions;
    line += std::to_string(n) + (n == 1 ? " transaction" : " transactions");
    return line + "\tending balance " + WithSeparators(FormatAmount(entry.figures.endingBalance));
}

std::string FiguresPhrase(const BackupFigures& figures) {
    size_t n = figures.transactions;
    std::string phrase = std::to_string(n) + (n == 1 ? " transaction" : " transactions");
    // The balance is left out when there is nothing to add up: 0 gives "0 transactions", while 1
    // gives "1 transaction, ending balance ...".
    if (n == 0) return phrase;
    return phrase + ", ending balance " + WithSeparators(FormatAmount(figures.endingBalance));
}

std::string RestoreQuestion(const std::string& accountName, const BackupFigures& current,
                            const std::string& dayKey, const BackupFigures& copy, bool replacesTodaysEarlierCopy) {
    std::string text = "Replace " + accountName + " (" + FiguresPhrase(current) + ") with the copy of " +
                       DayKeyAsIsoDate(dayKey) + " (" + FiguresPhrase(copy) + ")?\n\n";
    if (replacesTodaysEarlierCopy)
        return text +
               "Today's backup copy holds this account as it was before its first save today; the account as it "
               "is now takes its place in CKdata\\Backup.";
    return text + "The account as it is now is kept as today's backup copy in CKdata\\Backup.";
}

bool ReplaceAccountWithBackup(const std::string& accountPath, const BackupEntry& backup) {
    // The copy is held in memory from here on. When today's copy is the one picked,
    // BackUpAccountNow below writes over that very file, and the restore must still put back the
    // older bytes.
    std::string bytes;
    bool readable = ReadWholeFile(backup.path, bytes) == 0;
    BackupFigures figures =
        FiguresOfAccountImage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Checked again although the list already carried whole and figures: those were found when the
    // list was made, and the file may have changed since.
    if (!readable || !BackupIsWhole(backup.path) || !figures.isAccount) {
        ShowInfo("This backup copy cannot be read or has been damaged.\nThe account has not been changed.",
                 Caption);
        return false;
    }
    std::string sideBytes;
    bool hasSide = ReadWholeFile(SideFilePath(backup.path), sideBytes) == 0;
    std::string currentBytes;
    ReadWholeFile(accountPath, currentBytes);
    BackupFigures current =
        FiguresOfAccountImage(reinterpret_cast<const unsigned char*>(currentBytes.data()), currentBytes.size());
    // The name and the current figures come from the account file on disk, not from the open
    // ledger.
    std::string question = RestoreQuestion(AccountNameOf(currentBytes), current, backup.dayKey, figures,
                                           WouldLoseTodaysCopy(accountPath, backup));
    // No is the default button, so a stray Enter leaves the account as it is.
    if (MessageBoxA(MessageOwner(), question.c_str(), Caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES)
        return false;
    if (!BackUpAccountNow(accountPath)) {
        ShowInfo(
            "Tillory could not back up the account as it is now, so it has not restored the older copy.\n"
            "The account has not been changed.",
            Caption);
        return false;
    }
    if (!ReplaceWith(accountPath, bytes)) {
        LogMessage("Restore: replacing %s failed: error %i", accountPath.c_str(),
                   static_cast<int>(GetLastError()));
        ShowInfo("The account could not be replaced with the backup copy.\nThe account has not been changed.",
                 Caption);
        return false;
    }
    // The texts go with the copy they were saved with; a failure keeps the current ones.
    if (hasSide && !ReplaceWith(SideFilePath(accountPath), sideBytes))
        LogMessage("Restore: the side file of %s was not replaced", accountPath.c_str());
    // A side file that was not replaced is only logged: the account file itself is already the
    // older copy, so the caller must go on to reopen it.
    return true;
}

void RestoreFromBackup(WindowState& window) {
    if (!window.account.ledger.accountOpen) {
        ShowInfo("There is no open account to restore.", Caption);
        return;
    }
    // A copy, because reopening may change window.account, and the two paths are compared
    // afterwards.
    std::string accountPath = window.account.path;
    RestoreChoice choice;
    choice.entries = ListBackups(accountPath);
    if (choice.entries.empty()) {
        ShowInfo(
            "There is no backup of this account yet.\n"
            "Tillory makes one in CKdata\\Backup on the first save of each day.",
            Caption);
        return;
    }
    // The range check also covers OK with no line selected, where picked is -1.
    if (DialogBoxFromTable(g_hWndMain, DLG_RESTORE_BACKUP, RestoreListProc, reinterpret_cast<LPARAM>(&choice)) !=
            IDOK ||
        choice.picked < 0 || choice.picked >= static_cast<int>(choice.entries.size()))
        return;
    if (!ReplaceAccountWithBackup(accountPath, choice.entries[choice.picked])) return;
    // The restore is one step of the account's history, which goes on across the reopen.
    UndoHistory kept = std::move(window.account.history);
    ReopenAccount(window, accountPath);
    Account& account = window.account;
    // If the reopening failed or a different account is open now, the kept history is dropped,
    // since its steps belong to this account.
    if (!account.ledger.accountOpen || accountPath != account.path) return;
    account.history = std::move(kept);
    // Named before NoteSaved, because the name applies to the next change noted.
    account.history.NameNextChange("Restore from Backup");
    account.history.NoteSaved(account.ledger);
    ShowUndoMenu(g_hWndMain, account.history, g_Date);
}
