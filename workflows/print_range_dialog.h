#pragma once
// The Print Range dialog of Print and Export: the whole register, or the
// transactions between two dates (read in the date format, given in order).
#include <windows.h>

#include "core/print_rows.h"

struct PrintRangeDialogResult {
    bool confirmed = false;
    PrintRange range;  // all, or fromKey <= toKey
};

PrintRangeDialogResult ShowPrintRangeDialog(HWND owner);
