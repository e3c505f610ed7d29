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
#include "storage/options_file.h"
#include "storage/account_file.h"
#include "storage/app_paths.h"
#include "storage/acct_info.h"
#include "register_view/save_account.h"
#include "workflows/account_info_dialog.h"
#include "workflows/account_maintenance.h"
#include "workflows/password_dialog.h"
#include "workflows/options_commands.h"

namespace {
constexpr size_t PasswordMaxLength = 8;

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

void Wipe(std::string& text) {
    SecureZeroMemory(&text[0], text.size());
    text.clear();
}

// Shows a password dialog over the main window.
PasswordDialogResult AskPassword(int index) { return ShowPasswordDialog(g_hWndMain, {index}); }

bool LengthOk(const std::string& text) { return !text.empty() && text.size() <= PasswordMaxLength; }

// The step Create and Change end with: the password typed again in the
// confirm dialog `index`; when both match it is set, written to Options.dta at
// once (a password only "set" in memory would be gone after a crash) and
// setText shown, or notSavedText when the write failed.  Both copies are
// wiped either way.  True when they did not match (ask again).
bool ConfirmAndSet(int index, std::string& typed, const char* mismatchText, const std::string& setText,
                   const char* setCaption, const char* notSavedText) {
    PasswordDialogResult confirm = AskPassword(index);
    if (!confirm.confirmed) {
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
        PasswordDialogResult entry = AskPassword(DLG_CREATE_PASSWORD);
        if (!entry.confirmed) return;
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
        PasswordDialogResult entry = AskPassword(DLG_CHANGE_PASSWORD);
        if (!entry.confirmed) return;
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
        PasswordDialogResult entry = AskPassword(DLG_REMOVE_PASSWORD);
        if (!entry.confirmed) return;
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

void EditAccountInfo(WindowState& window) {
    Account& account = window.account;
    // The texts belong to an account: with none open there is nothing to edit.
    if (!account.ledger.accountOpen) return;
    // Texts that could not be read when the account opened get a second chance.
    if (account.info.unknown) LoadAcctInfo(account.path, account.info);
    AccountInfoDialogArgs args;
    for (int i = 0; i < AcctInfoStringCount; ++i) args.texts[i] = account.info.strings[i];
    AccountInfoDialogResult edited = ShowAccountInfoDialog(g_hWndMain, args);
    if (edited.confirmed) {
        for (int i = 0; i < AcctInfoStringCount; ++i) account.info.strings[i] = edited.texts[i];
        account.info.unknown = false;  // the user's texts are the ones to keep
    }
    window.grid.RefreshGrid(true);
    SaveShownAccount(window.grid);
}
