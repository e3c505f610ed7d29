/*
 * Shows the due transactions in a check list and returns a copy of them with the user's choices,
 * dates and amounts. RunDueDialog keeps the working state on its stack and hands its address to
 * DueProc, which passes it to the helpers. List row n is items[n] throughout, and one pair of edit
 * fields serves whichever row is shown. Typed text is therefore read back into its row before
 * another row is shown and before Enter finishes. The result is filled only in Finish, after the
 * order check passes, or directly when the list control cannot be loaded.
 */
#include "workflows/due_dialog.h"

#include <commctrl.h>

#include <string>

#include "core/money.h"
#include "core/schedule_text.h"
#include "window_kit/dialogs/inline_dialog.h"
#include "win_base/message_box.h"
#include "workflows/schedule_ids.h"

namespace {
// The predefined atom of the edit control class in a dialog template; it stands in for the class
// name.
constexpr WORD EditAtom = 0x0081;
const char* const Caption = "Due Transactions";
const char* const ColumnNames[4] = {"Date", "Description", "Amount", "Status"};
const int ColumnWidths[4] = {70, 250, 90, 120};

// The items here are a working copy, and skipped runs parallel to it with one flag per item. The
// two pointers refer to objects of RunDueDialog, which must outlive the dialog.
struct DueState {
    const DueDialogArgs* args;
    std::vector<DueItem> items;
    std::vector<bool> skipped;
    int shown = -1;  // the row whose date and amount the fields below show
    DueDialogResult* result;
};

// The sign comes from isDeposit, as the amount is stored without one. The edit field below the
// list shows the same amount unsigned.
std::string AmountText(const DueItem& item) { return (item.isDeposit ? "" : "-") + FormatAmount(item.amount); }

std::string StatusText(const DueState& state, size_t i) {
    if (state.items[i].byItself) return "entered by itself";
    return state.skipped[i] ? "skipped" : "due";
}

HWND List(HWND dialog) { return GetDlgItem(dialog, DueListId); }

// LVITEMA wants a non-const pointer, but setting an item's text only reads from it, so the cast
// does no harm.
void SetCell(HWND list, int row, int column, const std::string& text) {
    LVITEMA cell = {};
    cell.iSubItem = column;
    cell.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&cell));
}

// State image 0: no check box (done or skipped), 1: unchecked, 2: checked.
void SetCheck(HWND list, int row, int image) {
    LVITEMA check = {};
    check.stateMask = LVIS_STATEIMAGEMASK;
    check.state = INDEXTOSTATEIMAGEMASK(image);
    SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&check));
}

// The state image index sits in bits 12 to 15: a checked row gives 0x2000, which shifts down to 2,
// and an unchecked one 0x1000, which gives 1.
bool IsChecked(HWND list, int row) {
    LRESULT bits = SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK);
    return ((bits & LVIS_STATEIMAGEMASK) >> 12) == 2;
}

void ShowRow(HWND dialog, const DueState& state, int row) {
    const DueItem& item = state.items[row];
    HWND list = List(dialog);
    SetCell(list, row, 0, DayDisplay(item.date, state.args->dateFormat));
    SetCell(list, row, 1, item.description);
    SetCell(list, row, 2, AmountText(item));
    SetCell(list, row, 3, StatusText(state, row));
}

// The check box style is set before any row exists, and rows are inserted at their item's index
// without sorting. That keeps row and item numbers equal, which the other helpers rely on.
void Fill(HWND dialog, DueState& state) {
    HWND list = List(dialog);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    for (int c = 0; c < 4; ++c) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = c == 2 ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = ColumnWidths[c];
        column.pszText = const_cast<char*>(ColumnNames[c]);
        SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
    }
    for (size_t i = 0; i < state.items.size(); ++i) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<char*>("");
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        ShowRow(dialog, state, static_cast<int>(i));
        // Rows start checked, so pressing Enter at once enters everything that is due.
        SetCheck(list, static_cast<int>(i), state.items[i].byItself ? 0 : 2);
    }
    // With three items of which one enters by itself, due is 2 and done is 1: the text starts "2
    // scheduled transactions are due." and ends "1 enters by itself." A part whose count is zero
    // is left out.
    size_t due = 0, done = 0;
    for (const DueItem& item : state.items) (item.byItself ? done : due) += 1;
    std::string summary;
    if (due)
        summary = std::to_string(due) + (due == 1 ? " scheduled transaction is" : " scheduled transactions are") +
                  " due. Enter puts the checked ones into the register; the others wait (Later).";
    if (done)
        summary += std::string(due ? " " : "") + std::to_string(done) + (done == 1 ? " enters" : " enter") +
                   " by itself.";
    SetDlgItemTextA(dialog, DueSummaryId, summary.c_str());
}

// The fields below the list show the selected row (the first at the start).
void ShowFields(HWND dialog, DueState& state, int row) {
    state.shown = row;
    // Row -1 stands for no row: both fields are blanked and disabled. A row that enters by itself
    // keeps editable fields but cannot be skipped.
    bool editable = row >= 0 && !state.skipped[row];
    const DueItem* item = row >= 0 ? &state.items[row] : nullptr;
    SetDlgItemTextA(dialog, DueDateId, item ? DayDisplay(item->date, state.args->dateFormat).c_str() : "");
    SetDlgItemTextA(dialog, DueAmountId, item ? FormatAmount(item->amount).c_str() : "");
    EnableWindow(GetDlgItem(dialog, DueDateId), editable);
    EnableWindow(GetDlgItem(dialog, DueAmountId), editable);
    EnableWindow(GetDlgItem(dialog, DueSkipId), editable && item && !item->byItself);
}

// What the fields hold goes into the row they show; false (after saying why) when it does not read.
bool TakeFields(HWND dialog, DueState& state) {
    int row = state.shown;
    // With no row, or a skipped one, the fields are disabled and there is nothing to take.
    if (row < 0 || state.skipped[row]) return true;
    char text[64] = {};
    GetDlgItemTextA(dialog, DueDateId, text, sizeof text);
    CalendarDay day{};
    // A readable date before 1980 is refused with the same message as an unreadable one.
    if (!DayFromText(text, state.args->dateFormat, day) || day.year < 1980) {
        MessageBoxA(dialog,
                    ("The date of \"" + state.items[row].description + "\" is not a date (" +
                     DateFormatName(state.args->dateFormat) + ").")
                        .c_str(),
                    Caption, MB_OK | MB_ICONINFORMATION);
        SetFocus(GetDlgItem(dialog, DueDateId));
        return false;
    }
    GetDlgItemTextA(dialog, DueAmountId, text, sizeof text);
    if (!text[0] || AmountHasBadChars(text) || AmountOutOfRange(text)) {
        MessageBoxA(dialog,
                    ("The amount of \"" + state.items[row].description + "\" must be from 0.00 to " +
                     FormatAmount(EntryLimit) + ".")
                        .c_str(),
                    Caption, MB_OK | MB_ICONINFORMATION);
        SetFocus(GetDlgItem(dialog, DueAmountId));
        return false;
    }
    // The item changes only after both fields have passed, so a bad amount does not leave a new
    // date behind.
    state.items[row].date = day;
    state.items[row].amount = AmountInCentsFromText(text);
    ShowRow(dialog, state, row);
    return true;
}

// The choices as the list shows them; the unchecked ones wait.
std::vector<DueItem> Chosen(HWND dialog, const DueState& state, bool later) {
    // Works on a copy, so a refused Finish leaves the state as it was. The tests run in order of
    // precedence: an item that enters by itself stays Enter even under Later, and a skipped one
    // stays Skip.
    std::vector<DueItem> items = state.items;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].byItself) items[i].choice = DueChoice::Enter;
        else if (state.skipped[i]) items[i].choice = DueChoice::Skip;
        else if (later || !IsChecked(List(dialog), static_cast<int>(i))) items[i].choice = DueChoice::Later;
        else items[i].choice = DueChoice::Enter;
    }
    return items;
}

void SkipSelected(HWND dialog, DueState& state) {
    int row = state.shown;
    if (row < 0 || state.skipped[row] || state.items[row].byItself) return;
    // Only the earliest of a schedule's open ones can be skipped: it moves to the next date.
    for (int earlier = 0; earlier < row; ++earlier) {
        // Earlier means higher in the list; the dates are not compared. If rows 0 and 2 share a
        // schedule, row 2 can be skipped only after row 0 has been.
        if (state.items[earlier].scheduleIndex == state.items[row].scheduleIndex && !state.skipped[earlier]) {
            MessageBoxA(dialog,
                        ("\"" + state.items[row].description +
                         "\" of an earlier date is still due: enter or skip "
                         "that one first.")
                            .c_str(),
                        Caption, MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    // The flag is set first because ShowRow and ShowFields read it, to show "skipped" and to
    // disable the fields. Nothing in the dialog clears it again.
    state.skipped[row] = true;
    SetCheck(List(dialog), row, 0);
    ShowRow(dialog, state, row);
    ShowFields(dialog, state, row);
}

// Changing the selection makes the list send LVN_ITEMCHANGED, so DueProc runs again before this
// returns.
void SelectRow(HWND dialog, int row) {
    LVITEMA select = {};
    select.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    select.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(List(dialog), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&select));
}

// Ends the dialog only when the choices hold together; otherwise it stays open with the state
// kept. Later skips reading the fields, but its choices still go through DueOrderProblem, since
// skips count there too.
void Finish(HWND dialog, DueState& state, bool later) {
    // Later enters nothing, so what the fields hold does not matter.
    if (!later && !TakeFields(dialog, state)) return;
    std::vector<DueItem> items = Chosen(dialog, state, later);
    std::string problem = DueOrderProblem(items);
    if (!problem.empty()) {
        MessageBoxA(dialog, problem.c_str(), Caption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    state.result->items = items;
    EndDialog(dialog, later ? IDCANCEL : IDOK);
}

INT_PTR CALLBACK DueProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<DueState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        // Stored before Fill, because filling the list already sends notifications that come back
        // here and read the state from this slot.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        state = reinterpret_cast<DueState*>(lParam);
        Fill(dialog, *state);
        // The fields are shown before the row is selected, so the resulting notification finds the
        // row already shown and does not read the fields.
        ShowFields(dialog, *state, state->items.empty() ? -1 : 0);
        if (!state->items.empty()) SelectRow(dialog, 0);
        return TRUE;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->idFrom != DueListId || header->code != LVN_ITEMCHANGED) return FALSE;
        auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
        // Only a row that turns from unselected to selected counts. When the old row's fields do
        // not read, the selection goes back to that row; since it equals shown, the nested
        // notification stops here.
        if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) &&
            change->iItem != state->shown) {
            if (TakeFields(dialog, *state)) ShowFields(dialog, *state, change->iItem);
            else SelectRow(dialog, state->shown);
        }
        // Done and skipped rows keep no check box.
        if ((change->uChanged & LVIF_STATE) && change->iItem >= 0 &&
            static_cast<size_t>(change->iItem) < state->items.size() &&
            (state->items[change->iItem].byItself || state->skipped[change->iItem]) &&
            ((change->uNewState & LVIS_STATEIMAGEMASK) >> 12) != 0) {
            // Clearing the box sends another notification, but with image 0, so the condition
            // above fails and it ends there.
            SetCheck(List(dialog), change->iItem, 0);
        }
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: Finish(dialog, *state, false); return TRUE;
        // Escape and the close box arrive as IDCANCEL too, so they act like Later.
        case IDCANCEL: Finish(dialog, *state, true); return TRUE;
        case DueSkipId: SkipSelected(dialog, *state); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
}  // namespace

DueDialogResult RunDueDialog(HWND owner, const DueDialogArgs& args) {
    DueDialogResult result;
    DueState state{&args, args.items, std::vector<bool>(args.items.size(), false), -1, &result};
    // Without a list to show them in, nothing is entered and nothing moves on.
    if (!LoadListViewClass()) {
        ShowInfo("The due transactions cannot be shown (comctl32.dll is missing); they wait until the next open.",
                 Caption);
        // The same outcome as pressing Later with nothing skipped.
        for (DueItem& item : state.items) item.choice = item.byItself ? DueChoice::Enter : DueChoice::Later;
        result.items = state.items;
        return result;
    }
    InlineDialog d(Caption, 360, 236);
    d.Label("", DueSummaryId, 7, 7, 346, 20);
    // Single selection matches the one row the fields can show, and the selection stays visible
    // while an edit field has the focus.
    d.Add("SysListView32", 0, "", LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, 7, 30,
          346, 150, DueListId);
    // Each label comes just before its edit field, since a label's Alt key moves the focus to the
    // next control.
    d.Label("&Date:", 0, 7, 190, 22, 10);
    d.Add(nullptr, EditAtom, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 30, 188, 50, 13, DueDateId);
    d.Label("A&mount:", 0, 90, 190, 30, 10);
    d.Add(nullptr, EditAtom, "", ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP, 122, 188, 60, 13,
          DueAmountId);
    d.Label("(of the selected one)", 0, 188, 190, 100, 10);
    d.Button("&Enter", IDOK, 187, 214, 50, true);
    d.Button("&Skip this one", DueSkipId, 245, 214, 56);
    d.Button("&Later", IDCANCEL, 307, 214, 46);
    d.Run(owner, DueProc, reinterpret_cast<LPARAM>(&state));
    return result;
}
