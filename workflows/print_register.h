#pragma once
#include "register_view/window_state.h"
// File > Print: the register, or the transactions of a date range, on the
// printer the user picks.
#include <windows.h>

#include <functional>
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

// One page through the same path: the printer dialog and the Printing window
// (with Cancel) owned by owner, draw given the page inside half-inch margins.
// False when not printed (and said so, unless the user cancelled).
using PageDrawing = std::function<void(HDC dc, const RECT& area)>;
bool PrintOnePage(HWND owner, const std::string& title, const std::string& accountName, const PageDrawing& draw);
