// File > Account Info and the three password commands of the Options menu.
// The password is never kept: only its verifier goes into the options record.
#include <windows.h>

#include <string>
#include <vector>

#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "register_view/edit_grid.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "win_base/window_text.h"
#include "storage/options_file.h"
#include "storage/account_file.h"
#include "storage/app_paths.h"
#include "storage/acct_info.h"
#include "register_view/save_account.h"
#include "workflows/account_maintenance.h"
#include "workflows/options_commands.h"

namespace {
constexpr int FirstTextId = 2300;
constexpr int SecondTextId = 2301;
constexpr int AcctInfoFirstId = 2320;
constexpr size_t PasswordMaxLength = 8;
// Longer entries are read whole enough to be refused with the message, not cut.
constexpr int PasswordEntryLimit = 64;

const char* const PasswordLengthText = "Your password needs to be between 1 to 8 characters long.";
const char* const OldLengthText = "Your old password needs to be between 1 to 8 characters long.";
const char* const NewLengthText = "Your new password needs to be between 1 to 8 characters long.";
// The fixed wording, then what reinstalling means for a program on a stick.
const char* const SetSuffix =
    " If you forget your password,\nyou can reset it by reinstalling Tillory.\n\nThat is: delete "
    "CKoptions\\Options.dta beside Tillory.exe. Your accounts stay as they are; the other options go back to "
    "their defaults.";
const char* const CreateNotSavedText =
    "Your password could not be saved in Options.dta.\nNo password has been set.";
const char* const ChangeNotSavedText =
    "Your new password could not be saved in Options.dta.\nYour old password is still in force.";
const char* const RemoveNotSavedText =
    "Options.dta could not be written.\nPassword protection has not been removed.";

std::string ControlText(HWND dialog, int id) { return WindowTextOf(GetDlgItem(dialog, id)); }

void Wipe(std::string& text) {
    SecureZeroMemory(&text[0], text.size());
    text.clear();
}

// One password dialog: its entries (one, or two for Change Password).
struct PasswordEntry {
    int index;
    std::string first, second;
};

INT_PTR CALLBACK PasswordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* entry = reinterpret_cast<PasswordEntry*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        entry = reinterpret_cast<PasswordEntry*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        PrepareDialog(dialog, entry->index, DialogFontBold, 0);
        for (int id : {FirstTextId, SecondTextId})
            SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, PasswordEntryLimit, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            entry->first = ControlText(dialog, FirstTextId);
            if (GetDlgItem(dialog, SecondTextId)) entry->second = ControlText(dialog, SecondTextId);
            // The controls must not keep the text either.
            SetDlgItemTextA(dialog, FirstTextId, "");
            SetDlgItemTextA(dialog, SecondTextId, "");
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}

// Shows a password dialog; false when it was cancelled.
bool AskPassword(PasswordEntry& entry) {
    return DialogBoxFromTable(g_hWndMain, entry.index, PasswordDialogProc, reinterpret_cast<LPARAM>(&entry)) ==
           IDOK;
}

bool LengthOk(const std::string& text) { return !text.empty() && text.size() <= PasswordMaxLength; }

// The step Create and Change end with: the password typed again in the
// confirm dialog `index`; when both match it is set, written to Options.dta at
// once (a password only "set" in memory would be gone after a crash) and
// setText shown, or notSavedText when the write failed.  Both copies are
// wiped either way.  True when they did not match (ask again).
bool ConfirmAndSet(int index, std::string& typed, const char* mismatchText, const std::string& setText,
                   const char* setCaption, const char* notSavedText) {
    PasswordEntry confirm{index, {}, {}};
    if (!AskPassword(confirm)) {
        Wipe(typed);
        return false;
    }
    bool same = confirm.first == typed;
    bool stored = same && StorePasswordVerifier(typed.c_str());
    Wipe(typed);
    Wipe(confirm.first);
    if (!same) {
        ShowInfo(mismatchText, "Password Error");
        return true;
    }
    if (!stored) {
        ShowInfo(notSavedText, "Password Error");
        return false;
    }
    ShowInfo(setText.c_str(), setCaption);
    return false;
}

}  // namespace

void CreatePassword() {
    if (HasPasswordSet()) {
        ShowInfo("You already have a password.\nSelect \"Change Password\" instead.", "Password Protect");
        return;
    }
    for (;;) {
        PasswordEntry entry{DLG_CREATE_PASSWORD, {}, {}};
        if (!AskPassword(entry)) return;
        if (!LengthOk(entry.first)) {
            Wipe(entry.first);
            ShowInfo(PasswordLengthText, "Password Error");
            continue;
        }
        if (ConfirmAndSet(
                DLG_CONFIRM_PASSWORD, entry.first, "The two passwords you entered do not match.\nTry again.",
                std::string("Your password has been set.") + SetSuffix, "Password Set", CreateNotSavedText))
            continue;
        return;
    }
}

void ChangePassword() {
    if (!HasPasswordSet()) {
        ShowInfo("You do not have a password.\nSelect \"Create Password\" instead.", "Password Protect");
        return;
    }
    for (;;) {
        PasswordEntry entry{DLG_CHANGE_PASSWORD, {}, {}};
        if (!AskPassword(entry)) return;
        const char* problem = nullptr;
        const char* caption = "Password Error";
        if (!LengthOk(entry.first)) {
            problem = OldLengthText;
        } else if (!LengthOk(entry.second)) {
            problem = NewLengthText;
        } else if (!VerifyPassword(entry.first.c_str())) {
            problem = "The old password you entered is not correct.";
            caption = "Password Incorrect";
        }
        Wipe(entry.first);
        if (problem) {
            Wipe(entry.second);
            ShowInfo(problem, caption);
            continue;
        }
        if (ConfirmAndSet(DLG_CONFIRM_NEW_PASSWORD, entry.second, "The two passwords you entered do not match.",
                          std::string("Your new password has been set.") + SetSuffix, "New Password Set",
                          ChangeNotSavedText))
            continue;
        return;
    }
}

void RemovePassword() {
    if (!HasPasswordSet()) {
        ShowInfo("You have not created a password.", "Remove Password");
        return;
    }
    for (;;) {
        PasswordEntry entry{DLG_REMOVE_PASSWORD, {}, {}};
        if (!AskPassword(entry)) return;
        bool right = VerifyPassword(entry.first.c_str());
        Wipe(entry.first);
        if (!right) {
            ShowInfo("The password you entered is not correct.", "Password Incorrect");
            continue;
        }
        if (MessageBoxA(MessageOwner(), "Are you sure you want to remove password protection?", "Remove Password",
                        MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        if (!StorePasswordVerifier("")) {
            ShowInfo(RemoveNotSavedText, "Remove Password");
            return;
        }
        ShowInfo("Password protection has been removed.", "Remove Password");
        return;
    }
}

namespace {
// lParam: the account's AcctInfoTexts.
INT_PTR CALLBACK AccountInfoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* texts = reinterpret_cast<AcctInfoTexts*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        texts = reinterpret_cast<AcctInfoTexts*>(lParam);
        PrepareDialog(dialog, DLG_ACCOUNT_INFO, DialogFontBold, 0);
        for (int i = 0; i < AcctInfoStringCount; ++i)
            SetDlgItemTextA(dialog, AcctInfoFirstId + i, texts->strings[i].c_str());
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && texts) {
            for (int i = 0; i < AcctInfoStringCount; ++i)
                texts->strings[i] = ControlText(dialog, AcctInfoFirstId + i);
            texts->unknown = false;  // the user's texts are the ones to keep
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}

}  // namespace

void EditAccountInfo(WindowState& window) {
    Account& account = window.account;
    // The texts belong to an account: with none open there is nothing to edit.
    if (!account.ledger.accountOpen) return;
    // Texts that could not be read when the account opened get a second chance.
    if (account.info.unknown) LoadAcctInfo(account.path, account.info);
    DialogBoxFromTable(g_hWndMain, DLG_ACCOUNT_INFO, AccountInfoProc, reinterpret_cast<LPARAM>(&account.info));
    window.grid.RefreshGrid(true);
    SaveShownAccount(window.grid);
}
