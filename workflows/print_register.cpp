/*
 * Prints the register or a single drawn page. PrintRegister asks for the range, collects the rows,
 * gets a printer DC and lets PrintDocument split the rows into pages drawn by DrawPrintPage;
 * PrintOnePage runs similar steps around a caller's drawing function. Both share g_PrintingDialog
 * and g_PrintCancelled with the abort procedure, so only one job can run at a time, and both must
 * reset the cancel flag before a job and delete the DC after it.
 */
#include "workflows/print_register.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>

#include "register_view/date_message.h"
#include "core/dates.h"
#include "core/money.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "storage/account_file.h"

namespace {
constexpr int AllId = 1000, RangeId = 1001, FromId = 2100, ToId = 2101, AccountTextId = 3070;
const char* const PrintCaption = "Print";

// Column widths in hundredths of the line; amounts are right aligned.
struct Column {
    int width;
    UINT align;
    const char* heading;
};
// The widths add up to 100 (4 + 11 + 7 + 42 + 12 + 12 + 12), so the columns fill the line; a
// change to one must be balanced in another. The order must match the texts array in
// DrawPrintPage.
constexpr Column Columns[7] = {
    {4, DT_CENTER, "R"},       {11, DT_LEFT, "Date"},
    {7, DT_LEFT, "Num"},       {42, DT_LEFT, "Transaction Description"},
    {12, DT_RIGHT, "Payment"}, {12, DT_RIGHT, "Deposit"},
    {12, DT_RIGHT, "Balance"},
};

void DrawLine(HDC dc, const RECT& area, int top, int lineHeight, const std::string (&texts)[7]) {
    int x = area.left;
    const int width = area.right - area.left;
    for (int i = 0; i < 7; ++i) {
        int w = width * Columns[i].width / 100;
        // The 4 units held back keep a right-aligned amount from touching the next column.
        RECT cell = {x, top, x + w - 4, top + lineHeight};
        DrawTextA(dc, texts[i].c_str(), -1, &cell,
                  DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | Columns[i].align);
        x += w;
    }
}

bool ReadRangeDate(HWND dialog, int id, DateErrorKind kind, std::string& key) {
    char text[16] = {};
    GetDlgItemTextA(dialog, id, text, 9);
    if (g_Date.ParseDate(text)) {
        key = g_Date.dateKey;
        return true;
    }
    SetFocus(GetDlgItem(dialog, id));
    ShowDateError(MessageOwner(), kind);
    return false;
}

INT_PTR CALLBACK PrintRangeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG has stored the pointer; only the OK branch uses it.
    auto* range = reinterpret_cast<PrintRange*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        PrepareDialog(dialog, DLG_PRINT_RANGE, DialogFontBold, 0);
        CheckRadioButton(dialog, AllId, RangeId, AllId);
        SendDlgItemMessageA(dialog, FromId, EM_LIMITTEXT, 8, 0);
        SendDlgItemMessageA(dialog, ToId, EM_LIMITTEXT, 8, 0);
        return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        // Typing a date means a range.
        if ((id == FromId || id == ToId) && HIWORD(wParam) == EN_SETFOCUS) {
            CheckRadioButton(dialog, AllId, RangeId, RangeId);
            return TRUE;
        }
        if ((id == AllId || id == RangeId) && HIWORD(wParam) == BN_CLICKED) {
            CheckRadioButton(dialog, AllId, RangeId, id);
            return TRUE;
        }
        if (id == IDOK) {
            range->all = IsDlgButtonChecked(dialog, RangeId) != BST_CHECKED;
            if (!range->all) {
                if (!ReadRangeDate(dialog, FromId, DateErrorRangeFrom, range->fromKey) ||
                    !ReadRangeDate(dialog, ToId, DateErrorRangeTo, range->toKey))
                    return TRUE;
                // Dates given in reverse are swapped rather than refused, so fromKey <= toKey
                // holds for CollectPrintRows.
                if (range->fromKey > range->toKey) std::swap(range->fromKey, range->toKey);
            }
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    }
    return TableDialogDefault(dialog, message, wParam);
}

// The "Printing" window and its Cancel button, for the one print job.
HWND g_PrintingDialog;
// Set by the Cancel button, read by the abort procedure and the page loop; a value left over from
// an earlier job would stop the next one before its first page.
bool g_PrintCancelled;

INT_PTR CALLBACK PrintingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: PrepareDialog(dialog, DLG_PRINTING, DialogFontBold, 0); return TRUE;
    case WM_COMMAND:
        // Modeless: Cancel only stops the print loop, which closes this window.
        if (LOWORD(wParam) == IDCANCEL) {
            g_PrintCancelled = true;
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}

// Called by GDI during the job. It empties the message queue, because the printing code runs no
// message loop of its own and a click on Cancel would go unseen without this; returning FALSE
// tells GDI to abort the job.
BOOL CALLBACK PrintAbortProc(HDC, int) {
    MSG msg;
    while (!g_PrintCancelled && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // Lets the modeless window handle Tab, Enter and Esc, which an ordinary dispatch would not
        // do.
        if (g_PrintingDialog && IsDialogMessageA(g_PrintingDialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return !g_PrintCancelled;
}

// The print dialog's DLL is loaded only for printing (see the export command).
using PrintDialogFunction = BOOL(WINAPI*)(PRINTDLGA*);

// Returns the DC of the chosen printer, which the caller must delete, or null when the user
// cancels or when the library or its function cannot be had.
HDC AskPrinter(HWND owner) {
    HMODULE library = LoadLibraryExA("comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library) return nullptr;
    auto ask =
        reinterpret_cast<PrintDialogFunction>(reinterpret_cast<void*>(GetProcAddress(library, "PrintDlgA")));
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE;
    HDC dc = ask && ask(&dialog) ? dialog.hDC : nullptr;
    // The dialog allocates these two blocks and leaves them to its caller; the returned DC no
    // longer needs them.
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    FreeLibrary(library);
    return dc;
}

// True also when the user cancelled, so that false means a failure worth a message.
bool PrintDocument(HDC dc, const std::string& title, const std::vector<PrintRow>& rows) {
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    // Half an inch on each side, within the printable area: at 600 dpi that is 300 units.
    RECT area = {dpiX / 2, dpiY / 2, GetDeviceCaps(dc, HORZRES) - dpiX / 2, GetDeviceCaps(dc, VERTRES) - dpiY / 2};
    // 10 points in device units: at 600 dpi MulDiv gives 83. The minus sign asks for the character
    // height rather than the cell height.
    HFONT font = CreateFontA(-MulDiv(10, dpiY, 72), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    const int lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    const int perPage = RowsPerPage(area.bottom - area.top, lineHeight);

    DOCINFOA doc = {};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = title.c_str();
    SetAbortProc(dc, PrintAbortProc);
    bool ok = perPage > 0 && StartDocA(dc, &doc) > 0;
    size_t first = 0;
    // The test for page 1 lets an empty selection still print one page with title and headings.
    // With 120 rows and 50 per page, the pages hold 50, 50 and 20 rows.
    for (int page = 1; ok && !g_PrintCancelled && (first < rows.size() || page == 1); ++page) {
        size_t count = std::min(rows.size() - first, static_cast<size_t>(perPage));
        ok = StartPage(dc) > 0;
        if (ok) DrawPrintPage(dc, area, lineHeight, title, page, rows, first, count);
        ok = ok && EndPage(dc) > 0;
        first += count;
    }
    // EndDoc only when every page went through; otherwise AbortDoc drops the job.
    if (ok && !g_PrintCancelled) ok = EndDoc(dc) > 0;
    else AbortDoc(dc);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    return ok || g_PrintCancelled;
}
}  // namespace

void DrawPrintPage(HDC dc, const RECT& area, int lineHeight, const std::string& title, int page,
                   const std::vector<PrintRow>& rows, size_t first, size_t count) {
    SetBkMode(dc, TRANSPARENT);
    RECT titleLine = {area.left, area.top, area.right, area.top + lineHeight};
    DrawTextA(dc, title.c_str(), -1, &titleLine, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT);
    std::string pageText = "Page " + std::to_string(page);
    DrawTextA(dc, pageText.c_str(), -1, &titleLine, DT_SINGLELINE | DT_RIGHT);
    std::string headings[7];
    for (int i = 0; i < 7; ++i) headings[i] = Columns[i].heading;
    DrawLine(dc, area, area.top + lineHeight, lineHeight, headings);
    int y = area.top + PrintHeaderLines * lineHeight;
    // The second test stops the loop when count runs past the end of rows.
    for (size_t i = first; i < first + count && i < rows.size(); ++i, y += lineHeight) {
        const PrintRow& r = rows[i];
        const std::string texts[7] = {r.reconciled, r.date,    r.number, r.description,
                                      r.payment,    r.deposit, r.balance};
        DrawLine(dc, area, y, lineHeight, texts);
    }
}

bool AskPrintRange(PrintRange& range) {
    return DialogBoxFromTable(g_hWndMain, DLG_PRINT_RANGE, PrintRangeProc, reinterpret_cast<LPARAM>(&range)) ==
           IDOK;
}

void PrintRegister(WindowState& window) {
    Register& ledger = window.account.ledger;
    if (!ledger.accountOpen) return;
    PrintRange range;
    if (AskPrintRange(range)) {
        std::vector<PrintRow> rows = CollectPrintRows(ledger.head, range);
        if (HDC dc = AskPrinter(g_hWndMain)) {
            std::string name = FieldText(window.account.header.accountName, AccountNameSize);
            g_PrintCancelled = false;
            g_PrintingDialog = CreateDialogFromTable(g_hWndMain, DLG_PRINTING, PrintingProc, 0);
            if (g_PrintingDialog) SetDlgItemTextA(g_PrintingDialog, AccountTextId, name.c_str());
            // The abort procedure dispatches messages during the job, so the main window is
            // disabled to keep the user from starting another command meanwhile.
            EnableWindow(g_hWndMain, FALSE);
            bool printed = PrintDocument(dc, "Tillory - [" + name + "]", rows);
            // Enabled before the Printing window is destroyed; otherwise Windows could activate
            // another program's window.
            EnableWindow(g_hWndMain, TRUE);
            if (g_PrintingDialog) DestroyWindow(g_PrintingDialog);
            g_PrintingDialog = nullptr;
            DeleteDC(dc);
            if (!printed)
                ShowInfo("The register could not be printed.\nCheck that the printer is ready.", PrintCaption);
        }
    }
    window.grid.RefreshGrid(true);
}

bool PrintOnePage(HWND owner, const std::string& title, const std::string& accountName, const PageDrawing& draw) {
    HDC dc = AskPrinter(owner);
    if (!dc) return false;
    g_PrintCancelled = false;
    g_PrintingDialog = CreateDialogFromTable(owner, DLG_PRINTING, PrintingProc, 0);
    if (g_PrintingDialog) SetDlgItemTextA(g_PrintingDialog, AccountTextId, accountName.c_str());
    EnableWindow(owner, FALSE);
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    RECT area = {dpiX / 2, dpiY / 2, GetDeviceCaps(dc, HORZRES) - dpiX / 2, GetDeviceCaps(dc, VERTRES) - dpiY / 2};
    DOCINFOA doc = {};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = title.c_str();
    SetAbortProc(dc, PrintAbortProc);
    bool ok = StartDocA(dc, &doc) > 0 && StartPage(dc) > 0;
    if (ok) draw(dc, area);
    ok = ok && EndPage(dc) > 0;
    if (ok && !g_PrintCancelled) ok = EndDoc(dc) > 0;
    else AbortDoc(dc);
    EnableWindow(owner, TRUE);
    if (g_PrintingDialog) DestroyWindow(g_PrintingDialog);
    g_PrintingDialog = nullptr;
    DeleteDC(dc);
    if (!ok && !g_PrintCancelled)
        MessageBoxA(owner, "The chart could not be printed.\nCheck that the printer is ready.", PrintCaption,
                    MB_OK | MB_ICONINFORMATION);
    // Unlike in PrintDocument, a cancelled job counts as not printed here, though no message is
    // shown for it.
    return ok && !g_PrintCancelled;
}
