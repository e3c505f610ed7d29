#pragma once
#include "register_view/window_state.h"
// File > Print: the register, or the transactions of a date range, on the
// printer the user picks.
#include <windows.h>

#include <string>
#include <vector>

#include "core/print_rows.h"

// Draws page `page` (1-based) with rows [first, first + count) inside `area`.
void DrawPrintPage(HDC dc, const RECT& area, int lineHeight, const std::string& title, int page,
                   const std::vector<PrintRow>& rows, size_t first, size_t count);

// The Print Range dialog (0); false when cancelled.
bool AskPrintRange(PrintRange& range);

// The command after its guard.
void PrintRegister(WindowState& window);
