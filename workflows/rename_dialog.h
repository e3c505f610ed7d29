#pragma once
// The Rename Account dialog: the current name shown, a new one asked for.
#include <windows.h>

#include <string>

struct RenameDialogArgs {
    std::string currentName;  // code page 1252, as the header holds it
};

struct RenameDialogResult {
    bool confirmed = false;
    std::string newName;  // never empty when confirmed; at most AccountNameSize - 1 bytes
};

RenameDialogResult ShowRenameDialog(HWND owner, const RenameDialogArgs& args);
