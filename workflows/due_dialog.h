#pragma once
// The Due Transactions dialog: each due one with its date and amount (both
// editable), checked; Enter, Skip this one, Later.
#include <windows.h>

#include <vector>

#include "core/due_transactions.h"

struct DueDialogArgs {
    std::vector<DueItem> items;  // the ones that enter by themselves are listed as done
    int dateFormat;
};
struct DueDialogResult {
    std::vector<DueItem> items;  // each with the user's choice, date and amount
};
DueDialogResult RunDueDialog(HWND owner, const DueDialogArgs& args);
