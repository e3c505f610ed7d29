/*
 * Lets the user tick the transactions a statement lists and shows after each tick how far the
 * cleared balance is from the statement's. A ReconcileSession holds the ticks and the figures; the
 * list view is only a picture of it, whose row numbers are the session's row numbers. List
 * notifications change the session, and ShowFigures then writes its figures back to the window.
 * Finish and Later copy the ticks into the caller's result before the dialog ends, and Cancel does
 * not. Changes the code itself makes to the list are masked by the filling flag.
 */
#include "workflows/reconcile_window.h"

#include <commctrl.h>

#include <cstring>
#include <string>

#include "core/dates.h"
#include "core/money.h"
#include "register_view/show_outcome.h"
#include "storage/read_only_media.h"
#include "win_base/message_box.h"
#include "window_kit/dialogs/inline_dialog.h"

namespace {
const char* const Caption = "Reconcile";
const char* const ColumnNames[5] = {"Date", "Num", "Transaction Description", "Payment", "Deposit"};
constexpr WORD EditAtom = 0x0081;
// The description takes what the others leave of the list's width.
const int ColumnWidths[5] = {80, 50, 0, 85, 85};

// All that the dialog procedure needs between messages. It lives on the stack of
// RunReconcileWindow and is reached through DWLP_USER; args and result are pointers to the
// caller's data, so they must outlive the dialog.
struct WindowState {
    const ReconcileWindowArgs* args;
    ReconcileWindowResult* result;
    ReconcileSession session;
    DateValue dates;
    bool filling = false;  // the list's own changes while it is filled are no ticks
    std::string cell;      // the text handed to the list for one cell

    WindowState(const ReconcileWindowArgs& a, ReconcileWindowResult& r)
        : args(&a), result(&r), session(*a.records, a.statement) {
        dates.SetFormat(a.dateFormat);
    }
};

// A count of 3 and a sum of 12050 cents read "3 for 120.50".
std::string CountAndSum(int count, Cents sum) { return std::to_string(count) + " for " + FormatCents(sum); }

void ShowFigures(HWND dialog, WindowState& state) {
    ReconcileFigureTexts texts = FigureTexts(state.session.Figures());
    SetDlgItemTextA(dialog, ReconcileStartingId, texts.starting.c_str());
    SetDlgItemTextA(dialog, ReconcilePaymentsId, texts.payments.c_str());
    SetDlgItemTextA(dialog, ReconcileDepositsId, texts.deposits.c_str());
    SetDlgItemTextA(dialog, ReconcileClearedId, texts.cleared.c_str());
    SetDlgItemTextA(dialog, ReconcileEndingId, texts.ending.c_str());
    SetDlgItemTextA(dialog, ReconcileDifferenceId, texts.difference.c_str());
    // The colour depends on whether the figures balance and is chosen in WM_CTLCOLORSTATIC, so the
    // whole field is asked to paint again.
    InvalidateRect(GetDlgItem(dialog, ReconcileDifferenceId), nullptr, TRUE);
}

void SetCheck(HWND list, int item, bool checked) {
    LVITEMA state = {};
    state.stateMask = LVIS_STATEIMAGEMASK;
    // In a list view with check boxes, state image 1 is the empty box and 2 the ticked one. The
    // macro shifts the index up 12 bits, so ticked is 0x2000.
    state.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&state));
}

// Rebuilds the list from the session, on opening and whenever the choice of later transactions
// changes. Inserting and ticking items raises LVN_ITEMCHANGED; without the filling flag these
// would be taken for the user's ticks and written back to the session.
void FillList(HWND dialog, WindowState& state) {
    HWND list = GetDlgItem(dialog, ReconcileListId);
    state.filling = true;
    // Painting is off while rows are added, so a long list does not redraw for each of them. It
    // must be turned on again below, or the list stays blank.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    const size_t count = state.session.ShownCount();
    // Tells the list how many items are coming so that it can reserve memory once.
    SendMessageA(list, LVM_SETITEMCOUNT, count, 0);
    for (size_t row = 0; row < count; ++row) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(row);
        // No text is stored in the list. It asks for each cell with LVN_GETDISPINFO when it needs
        // it, and GiveCellText answers from the session.
        item.pszText = LPSTR_TEXTCALLBACKA;
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        // A new item starts with an empty box through the check box style, so only ticked rows
        // need setting.
        if (state.session.IsTicked(row)) SetCheck(list, static_cast<int>(row), true);
    }
    // The first row gets the focus and selection, so that Space works at once; an empty list has
    // no row to take them.
    if (count) {
        LVITEMA focus = {};
        focus.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
        focus.state = LVIS_FOCUSED | LVIS_SELECTED;
        SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&focus));
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    state.filling = false;
    ShowFigures(dialog, state);
}

// The description's own entry in ColumnWidths is 0, so the sum is that of the other four: 80 + 50
// + 85 + 85 = 300. With a client width of 700 and a scroll bar of 17 this leaves 700 - 300 - 17 -
// 4 = 379. A narrow list still gets 100, and then has to scroll sideways.
int DescriptionWidth(HWND list) {
    RECT client;
    GetClientRect(list, &client);
    int others = 0;
    for (int width : ColumnWidths) others += width;
    int width = client.right - others - GetSystemMetrics(SM_CXVSCROLL) - 4;
    return width > 100 ? width : 100;
}

void SetUpList(HWND dialog) {
    HWND list = GetDlgItem(dialog, ReconcileListId);
    // A mask of 0 makes the call set the extended styles exactly as given. The check boxes must be
    // on before FillList runs, since it sets their state images.
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    for (int c = 0; c < 5; ++c) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        // Columns 3 and 4 are the amounts, aligned right.
        column.fmt = c >= 3 ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = ColumnWidths[c] ? ColumnWidths[c] : DescriptionWidth(list);
        column.pszText = const_cast<char*>(ColumnNames[c]);
        SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
    }
}

// Answers the list's request for one cell. Requests that want no text, or name a row the session
// does not show, are left unanswered, because RecordOfRow is given only rows below ShownCount.
void GiveCellText(WindowState& state, NMLVDISPINFOA& info) {
    if (!(info.item.mask & LVIF_TEXT) || info.item.iItem < 0 ||
        static_cast<size_t>(info.item.iItem) >= state.session.ShownCount())
        return;
    const TransRecord& r = state.session.RecordOfRow(static_cast<size_t>(info.item.iItem));
    switch (info.item.iSubItem) {
    case 0: state.cell = state.dates.KeyToDisplay(r.dateKey); break;
    // The length is bounded by the array's size, so a number or description that fills its array
    // without a terminating zero is still read correctly.
    case 1: state.cell.assign(r.number, strnlen(r.number, sizeof r.number)); break;
    case 2: state.cell.assign(r.description, strnlen(r.description, sizeof r.description)); break;
    // A zero amount gives an empty cell, so a payment shows nothing under Deposit and the other
    // way round.
    case 3: state.cell = r.payment != 0.0 ? WithSeparators(FormatAmount(r.payment)) : ""; break;
    default: state.cell = r.deposit != 0.0 ? WithSeparators(FormatAmount(r.deposit)) : ""; break;
    }
    // Copies into the list's own buffer, cutting the text to cchTextMax with its terminator.
    lstrcpynA(info.item.pszText, state.cell.c_str(), info.item.cchTextMax);
}

// The session is ticked first and the list follows. The filling flag drops the notifications the
// list sends for its items, so the figures are worked out once at the end and not per row.
void TickAll(HWND dialog, WindowState& state) {
    state.session.TickAllShown();
    state.filling = true;
    SetCheck(GetDlgItem(dialog, ReconcileListId), -1, true);  // every item at once
    state.filling = false;
    ShowFigures(dialog, state);
}

// Handles three notifications of the list: a request for cell text, a changed item and a key.
// Those of other controls are ignored.
LRESULT OnNotify(HWND dialog, WindowState& state, NMHDR& header) {
    if (header.idFrom != ReconcileListId) return 0;
    if (header.code == LVN_GETDISPINFOA) {
        GiveCellText(state, reinterpret_cast<NMLVDISPINFOA&>(header));
    } else if (header.code == LVN_ITEMCHANGED) {
        auto& change = reinterpret_cast<NMLISTVIEW&>(header);
        // Moving the focus or the selection also arrives as LVN_ITEMCHANGED. Only a difference in
        // the state image bits means that a box changed.
        bool imageChanged =
            (change.uChanged & LVIF_STATE) && ((change.uNewState ^ change.uOldState) & LVIS_STATEIMAGEMASK);
        if (state.filling || !imageChanged || change.iItem < 0) return 0;
        // The reverse of SetCheck's shift: 0x2000 >> 12 is 2, ticked, and 0x1000 >> 12 is 1, not
        // ticked.
        bool ticked = ((change.uNewState & LVIS_STATEIMAGEMASK) >> 12) == 2;
        state.session.SetTicked(static_cast<size_t>(change.iItem), ticked);
        ShowFigures(dialog, state);
    } else if (header.code == LVN_KEYDOWN) {
        auto& key = reinterpret_cast<NMLVKEYDOWN&>(header);
        // GetKeyState is negative while the key is held down, so this is Ctrl+A.
        if (key.wVKey == 'A' && GetKeyState(VK_CONTROL) < 0) TickAll(dialog, state);
    }
    return 0;
}

// True when the command must stop: the user has been told and the window stays open with its
// ticks.
bool RefusedReadOnly(const WindowState& state) {
    if (!state.args->readOnly) return false;
    ShowInfo(ReadOnlyMediaText, ReadOnlyMediaCaption);
    return true;
}

// Copies the session's ticks into the caller's result, since the session ends with
// RunReconcileWindow. Must run before EndDialog on each way out that keeps the ticks.
void KeepTicks(WindowState& state) {
    state.result->tickedPositions = state.session.TickedPositions();
    state.result->tickedRefs = state.session.TickedRefs();
    state.result->showLater = state.session.ShowingLater();
}

// Finish with a difference left: a balance adjustment, or back to the list.
bool AdjustmentAgreed(HWND dialog, WindowState& state) {
    const ReconcileFigures& f = state.session.Figures();
    TransRecord adjustment;
    std::string date = state.dates.KeyToDisplay(state.session.Statement().dateKey.c_str());
    // Built before the question, so that an adjustment is offered only when one transaction can
    // hold the difference. Otherwise the user is told so and returns to the list.
    if (!MakeBalanceAdjustment(f.Difference(), state.session.Statement().dateKey.c_str(), adjustment)) {
        MessageBoxA(dialog,
                    ("The difference of $ " + FormatCents(f.Difference()) +
                     " is larger than one transaction can hold. Tick the transactions on the statement, "
                     "or check its ending balance.")
                        .c_str(),
                    Caption, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    std::string text = "The difference is $ " + FormatCents(f.Difference()) +
                       ".\n\nAdd a \"Balance adjustment\" transaction of $ " + FormatCents(f.Difference()) +
                       " dated " + date + " and finish?\n\nNo goes back to the transactions.";
    // No is the default button, so a stray Enter does not add a transaction.
    if (MessageBoxA(dialog, text.c_str(), Caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return false;
    // The adjustment is only handed back in the result here; the window adds nothing to the
    // register, whose records it just reads.
    state.result->addAdjustment = true;
    state.result->adjustment = adjustment;
    return true;
}

// Read-only media is checked first, before any question about a difference. With balanced figures
// AdjustmentAgreed is not called and addAdjustment keeps its false; with a difference, refusing
// the adjustment leaves the window open.
void OnFinish(HWND dialog, WindowState& state) {
    if (RefusedReadOnly(state)) return;
    if (!state.session.Figures().Balanced() && !AdjustmentAgreed(dialog, state)) {
        SetFocus(GetDlgItem(dialog, ReconcileListId));
        return;
    }
    KeepTicks(state);
    state.result->choice = ReconcileWindowResult::Finished;
    EndDialog(dialog, IDOK);
}

// The state pointer comes in with WM_INITDIALOG and is kept in DWLP_USER. Messages sent before
// that find it null, so the later cases test it.
INT_PTR CALLBACK ReconcileProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<WindowState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        state = reinterpret_cast<WindowState*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        std::string line =
            "Statement of " + std::string(state->dates.KeyToDisplay(state->session.Statement().dateKey.c_str())) +
            ": tick each transaction the statement lists (Space, or a click; Ctrl+A ticks all shown).";
        SetDlgItemTextA(dialog, ReconcileStatementLineId, line.c_str());
        CheckDlgButton(dialog, ReconcileShowLaterId, state->session.ShowingLater() ? BST_CHECKED : BST_UNCHECKED);
        // The columns and the check box style must be in place before the rows are filled in.
        SetUpList(dialog);
        FillList(dialog, *state);
        SetFocus(GetDlgItem(dialog, ReconcileListId));
        // FALSE tells the dialog manager to leave the focus on the list, where it was just set.
        return FALSE;
    }
    case WM_NOTIFY:
        if (!state) return FALSE;
        // A dialog procedure's own return value only says that the message was handled; the answer
        // to the notification goes through DWLP_MSGRESULT.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, OnNotify(dialog, *state, *reinterpret_cast<NMHDR*>(lParam)));
        return TRUE;
    // Read-only edits ask for their colours with this message, as statics do, so the difference
    // field arrives here too.
    case WM_CTLCOLORSTATIC:
        if (state && GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == ReconcileDifferenceId) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkMode(dc, TRANSPARENT);
            // Green once the ticks agree with the statement.
            SetTextColor(dc, state->session.Figures().Balanced() ? RGB(0, 128, 0) : GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        }
        return FALSE;
    case WM_COMMAND:
        if (!state) return FALSE;
        switch (LOWORD(wParam)) {
        case ReconcileShowLaterId:
            if (HIWORD(wParam) != BN_CLICKED) return FALSE;
            // An automatic check box has already changed its mark when the click is reported, so
            // its state is the new choice. The rows shown depend on it, hence the refill.
            state->session.ShowLater(IsDlgButtonChecked(dialog, ReconcileShowLaterId) == BST_CHECKED);
            FillList(dialog, *state);
            return TRUE;
        case ReconcileFinishId:
        case IDOK: OnFinish(dialog, *state); return TRUE;
        case ReconcileLaterId:
            // Later has its ticks saved by the caller, so it is refused on read-only media just as
            // Finish is.
            if (RefusedReadOnly(*state)) return TRUE;
            KeepTicks(*state);
            state->result->choice = ReconcileWindowResult::Later;
            EndDialog(dialog, IDOK);
            return TRUE;
        // Esc and the close box arrive here too. No ticks are copied to the result.
        case IDCANCEL:
            state->result->choice = ReconcileWindowResult::Cancelled;
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

// The value is a read-only edit without a border: its margin keeps a
// right-aligned amount clear of the edge, where a static cuts its last digit.
void FigureLine(InlineDialog& d, const char* label, WORD id, short x, short y) {
    // The label takes 100 units and the value the 80 after it: at x = 7 the value spans 107 to
    // 187, at x = 240 it spans 340 to 420.
    d.Label(label, 0, x, y, 100, 9);
    d.Add(nullptr, EditAtom, "", ES_RIGHT | ES_READONLY | ES_AUTOHSCROLL, static_cast<short>(x + 100), y, 80, 9,
          id);
}
}  // namespace

// The values fill the struct by position, so their order must stay that of its members.
ReconcileFigureTexts FigureTexts(const ReconcileFigures& f) {
    return {FormatCents(f.starting),
            CountAndSum(f.paymentCount, f.paymentSum),
            CountAndSum(f.depositCount, f.depositSum),
            FormatCents(f.Cleared()),
            FormatCents(f.statementEnding),
            FormatCents(f.Difference())};
}

ReconcileWindowResult RunReconcileWindow(const ReconcileWindowArgs& args) {
    ReconcileWindowResult result;
    // The list view class must be registered before the dialog is created, as the dialog contains
    // such a control. Without it the result goes back with its default choice, Cancelled.
    if (!LoadListViewClass()) {
        ShowInfo("The list of transactions cannot be shown (comctl32.dll is missing).", Caption);
        return result;
    }
    WindowState state(args, result);
    // The session is given the view choice and the ticks before the dialog opens, so the first
    // FillList already shows them and the figures count them.
    state.session.ShowLater(args.showLater);
    state.session.TickRefs(args.ticked);
    state.session.TickMatching(args.tickedValues);

    InlineDialog d(Caption, 440, 300);
    d.Label("", ReconcileStatementLineId, 7, 7, 426, 9);
    d.Add(nullptr, InlineDialog::ButtonAtom, "Show &later transactions too", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 19,
          200, 10, ReconcileShowLaterId);
    d.Label("&Transactions:", 0, 7, 32, 100, 9);
    d.Add("SysListView32", 0, "", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 42, 426, 170,
          ReconcileListId);
    FigureLine(d, "Starting balance:", ReconcileStartingId, 7, 218);
    FigureLine(d, "Payments ticked:", ReconcilePaymentsId, 7, 230);
    FigureLine(d, "Deposits ticked:", ReconcileDepositsId, 7, 242);
    FigureLine(d, "Cleared balance:", ReconcileClearedId, 240, 218);
    FigureLine(d, "Statement ending balance:", ReconcileEndingId, 240, 230);
    FigureLine(d, "Difference:", ReconcileDifferenceId, 240, 242);
    d.Button("&Finish", ReconcileFinishId, 267, 279, 50, true);
    d.Button("Lat&er", ReconcileLaterId, 325, 279, 50);
    d.Button("Cancel", IDCANCEL, 383, 279, 50);
    d.Run(args.owner, ReconcileProc, reinterpret_cast<LPARAM>(&state));
    return result;
}
