/*
 * Builds and runs the three modal import dialogs: the column choice for a CSV file, the choice of
 * one statement among several, and the preview with a check box per transaction. Each Ask function
 * lays out an InlineDialog, passes its procedure a state struct that points to the caller's
 * arguments and a local result, and returns that result once the dialog has closed. The procedures
 * keep the state pointer in DWLP_USER from WM_INITDIALOG on. The check marks of the preview live
 * in the result's chosen vector, not in the list control.
 */
#include "workflows/import_dialogs.h"

#include <commctrl.h>

#include <cstring>

#include "core/dates.h"
#include "core/money.h"
#include "window_kit/dialogs/inline_dialog.h"
#include "win_base/message_box.h"

const char* const ImportCaption = "Import";

namespace {
// The order is shared with ColumnWidths and with the texts PreviewTexts returns; FillPreview also
// right-aligns index 3, the amount. A change to one needs the same change in the others.
const char* const ColumnNames[6] = {"Date", "Num", "Description", "Amount", "Status", "Note"};
const int ColumnWidths[6] = {70, 45, 300, 80, 150, 190};
constexpr WORD EditAtom = 0x0081, ListBoxAtom = 0x0083;

// The column step's drop lists, in the order they are laid out.
const WORD ColumnIds[7] = {MappingDateId,    MappingDescriptionId, MappingAmountId, MappingPaymentId,
                           MappingDepositId, MappingNumberId,      MappingTypeId};

// Returns a pointer into the given layout, so the same id table serves for reading and writing.
// Callers dereference the result unchecked, so each id in ColumnIds needs a case here.
int* LayoutSlot(CsvLayout& layout, WORD id) {
    switch (id) {
    case MappingDateId: return &layout.date;
    case MappingDescriptionId: return &layout.description;
    case MappingAmountId: return &layout.amount;
    case MappingPaymentId: return &layout.payment;
    case MappingDepositId: return &layout.deposit;
    case MappingNumberId: return &layout.number;
    case MappingTypeId: return &layout.type;
    }
    return nullptr;
}

void AddItem(HWND dialog, WORD id, const std::string& text) {
    SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int Selected(HWND dialog, WORD id) {
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

bool Checked(HWND dialog, WORD id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

struct ColumnsState {
    const CsvColumnsArgs* args;
    CsvColumnsResult* result;
};

void FillColumns(HWND dialog, const CsvColumnsArgs& args) {
    CsvLayout layout = args.setup.layout;
    for (WORD id : ColumnIds) {
        AddItem(dialog, id, "(none)");
        for (size_t i = 0; i < args.headings.size(); ++i)
            AddItem(dialog, id, std::to_string(i + 1) + ": " + args.headings[i]);
        // Entry 0 is "(none)", so list positions are one above column indexes: a layout value of
        // -1 selects "(none)", and column 2 selects entry 3, which reads "3: " and its heading.
        SendDlgItemMessageA(dialog, id, CB_SETCURSEL, *LayoutSlot(layout, id) + 1, 0);
    }
    AddItem(dialog, MappingDateOrderId, "From the file");
    for (int f = 0; f < 4; ++f) AddItem(dialog, MappingDateOrderId, DateFormatName(f));
    // The same shift by one: a date order of -1 selects "From the file", and format 0 selects the
    // entry after it.
    SendDlgItemMessageA(dialog, MappingDateOrderId, CB_SETCURSEL, args.setup.choices.dateOrder + 1, 0);
    AddItem(dialog, MappingDecimalMarkId, "From the file");
    AddItem(dialog, MappingDecimalMarkId, "Point: 1,234.56");
    AddItem(dialog, MappingDecimalMarkId, "Comma: 1.234,56");
    const char mark = args.setup.choices.decimalMark;
    SendDlgItemMessageA(dialog, MappingDecimalMarkId, CB_SETCURSEL, mark == '.' ? 1 : mark == ',' ? 2 : 0, 0);
    CheckDlgButton(dialog, MappingPaymentsPositiveId, args.setup.choices.paymentsPositive ? BST_CHECKED : 0);
    CheckDlgButton(dialog, MappingFirstLineId, layout.headingRow < 0 ? BST_CHECKED : 0);
    std::string sample = "First row:";
    for (size_t i = 0; i < args.sample.size(); ++i)
        sample += " " + std::to_string(i + 1) + ": " + args.sample[i] + ";";
    SetDlgItemTextA(dialog, MappingSampleId, sample.c_str());
}

// False (and said) when the columns chosen do not make a transaction.
bool TakeColumns(HWND dialog, const CsvColumnsArgs& args, CsvSetup& setup) {
    // Each attempt starts again from the caller's setup, so values without a control here are kept
    // and a rejected attempt leaves nothing behind for the next one.
    setup = args.setup;
    CsvLayout& chosen = setup.layout;
    const int description = chosen.description;
    for (WORD id : ColumnIds) *LayoutSlot(chosen, id) = Selected(dialog, id) - 1;
    // A signed amount column wins over separate payment and deposit columns, so the layout never
    // keeps both ways of reading the amount.
    if (chosen.amount >= 0) chosen.payment = chosen.deposit = -1;
    // The memo column has no list in this dialog. It is kept only while the description column
    // stays as it was.
    if (chosen.description != description) chosen.memo = -1;
    if (!IsUsableLayout(chosen)) {
        MessageBoxA(dialog,
                    "Choose the columns that hold the date, the description and the amount "
                    "(or the payments and the deposits).",
                    ImportCaption, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    const bool transaction = Checked(dialog, MappingFirstLineId);
    // With the box clear, a known heading row is kept, so 2 stays 2, while -1 becomes 0, the first
    // row. With the box checked the result is -1, meaning no heading row.
    chosen.headingRow = transaction ? -1 : args.headingRow < 0 ? 0 : args.headingRow;
    if (transaction) setup.firstLine = CsvFirstLine::Transaction;
    else if (args.setup.firstLine == CsvFirstLine::Transaction) setup.firstLine = CsvFirstLine::Headings;
    setup.choices.dateOrder = Selected(dialog, MappingDateOrderId) - 1;
    const int mark = Selected(dialog, MappingDecimalMarkId);
    setup.choices.decimalMark = mark == 1 ? '.' : mark == 2 ? ',' : 0;
    setup.choices.paymentsPositive = Checked(dialog, MappingPaymentsPositiveId);
    return true;
}

INT_PTR CALLBACK ColumnsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<ColumnsState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        // The state read at the top is still null during this message, so it is stored here and
        // FillColumns gets its arguments through lParam.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        FillColumns(dialog, *reinterpret_cast<ColumnsState*>(lParam)->args);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // When the columns are refused, the dialog stays open with the user's choices, and
            // confirmed is not set.
            if (TakeColumns(dialog, *state->args, state->result->setup)) {
                state->result->confirmed = true;
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

struct PickState {
    const StatementPickArgs* args;
    StatementPickResult* result;
};

INT_PTR CALLBACK PickProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<PickState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        const StatementPickArgs& args = *reinterpret_cast<PickState*>(lParam)->args;
        const std::string lead = args.fileName + " holds statements of " + std::to_string(args.pickable.size()) +
                                 " accounts. Choose the one to import into this account:";
        SetDlgItemTextA(dialog, PickLeadId, lead.c_str());
        // List row k stands for pickable[k], not for statement k. With pickable holding 0 and 2,
        // choosing row 1 gives statement 2.
        for (size_t i : args.pickable)
            SendDlgItemMessageA(dialog, PickListId, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(PickLine((*args.statements)[i]).c_str()));
        SendDlgItemMessageA(dialog, PickListId, LB_SETCURSEL, args.preselected, 0);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || (LOWORD(wParam) == PickListId && HIWORD(wParam) == LBN_DBLCLK)) {
            const LRESULT at = SendDlgItemMessageA(dialog, PickListId, LB_GETCURSEL, 0, 0);
            // LB_GETCURSEL gives a negative value when no row is selected; OK then does nothing
            // and the dialog stays open.
            if (at < 0 || static_cast<size_t>(at) >= state->args->pickable.size()) return TRUE;
            state->result->picked = true;
            state->result->statement = state->args->pickable[static_cast<size_t>(at)];
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

// The preview's list holds no rows of its own (owner data): it asks for the
// texts of the rows it shows, so 100,000 open and close as fast as 100.
struct PreviewState {
    const ImportPreviewArgs* args;
    ImportPreviewResult* result;
    std::vector<std::string> texts;  // the row last asked for
    int textsOf = -1;
};

// Flips the row's flag in the result and has the list redraw that row, which makes it ask GiveRow
// for the new check box. Indexes outside the vector are ignored.
void Toggle(HWND list, PreviewState& state, int item) {
    std::vector<bool>& chosen = state.result->chosen;
    if (item < 0 || static_cast<size_t>(item) >= chosen.size()) return;
    chosen[static_cast<size_t>(item)] = !chosen[static_cast<size_t>(item)];
    SendMessageA(list, LVM_REDRAWITEMS, item, item);
}

void FillPreview(HWND dialog, PreviewState& state) {
    const ImportPreviewArgs& args = *state.args;
    HWND list = GetDlgItem(dialog, PreviewListId);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    // Makes the list ask for each row's check box image instead of storing it; GiveRow answers
    // from chosen.
    SendMessageA(list, LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK, 0);
    for (int c = 0; c < 6; ++c) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = c == 3 ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = ColumnWidths[c];
        column.pszText = const_cast<char*>(ColumnNames[c]);
        SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
    }
    // The flags must be there before the item count is set, because from then on the list may ask
    // for rows and GiveRow indexes chosen. Transactions already in the register start unchecked.
    state.result->chosen.assign(args.candidates->size(), false);
    for (size_t i = 0; i < args.candidates->size(); ++i)
        state.result->chosen[i] = !(*args.candidates)[i].alreadyInRegister;
    SendMessageA(list, LVM_SETITEMCOUNT, args.candidates->size(), LVSICF_NOINVALIDATEALL);
    SetDlgItemTextA(dialog, PreviewSummaryId, PreviewSummary(*args.candidates, args.fileName).c_str());
    std::string notes;
    // A multiline edit control breaks lines at "\r\n"; a lone "\n" would not start a new line.
    for (const std::string& line : args.notes) notes += (notes.empty() ? "" : "\r\n") + line;
    SetDlgItemTextA(dialog, PreviewNotesId, notes.c_str());
    ShowWindow(GetDlgItem(dialog, PreviewColumnsId), args.columnsChangeable ? SW_SHOW : SW_HIDE);
}

// What the list asks for: a row's texts and its check box.
void GiveRow(PreviewState& state, NMLVDISPINFOA& info) {
    LVITEMA& item = info.item;
    if (item.iItem < 0 || static_cast<size_t>(item.iItem) >= state.args->candidates->size()) return;
    if (item.mask & LVIF_TEXT) {
        // The list asks for one cell at a time, so the texts of the last row are kept and its six
        // columns cost one call of PreviewTexts.
        if (state.textsOf != item.iItem) {
            state.texts = PreviewTexts((*state.args->candidates)[static_cast<size_t>(item.iItem)]);
            state.textsOf = item.iItem;
        }
        if (item.iSubItem >= 0 && item.iSubItem < 6 && item.pszText && item.cchTextMax > 0) {
            const std::string& text = state.texts[static_cast<size_t>(item.iSubItem)];
            // The text goes into the list's own buffer, cut to leave room for the final zero: a
            // cchTextMax of 5 takes at most 4 characters.
            const size_t n = std::min(text.size(), static_cast<size_t>(item.cchTextMax - 1));
            std::memcpy(item.pszText, text.data(), n);
            item.pszText[n] = '\0';
        }
    }
    if (item.mask & LVIF_STATE) {
        // State image 1 is the empty box and 2 the checked one. The other state bits are left as
        // they came.
        item.state = (item.state & ~LVIS_STATEIMAGEMASK) |
                     INDEXTOSTATEIMAGEMASK(state.result->chosen[static_cast<size_t>(item.iItem)] ? 2 : 1);
        item.stateMask |= LVIS_STATEIMAGEMASK;
    }
}

INT_PTR PreviewNotify(HWND dialog, PreviewState& state, NMHDR& header) {
    if (header.idFrom != PreviewListId) return FALSE;
    HWND list = header.hwndFrom;
    switch (header.code) {
    case LVN_GETDISPINFOA: GiveRow(state, reinterpret_cast<NMLVDISPINFOA&>(header)); return TRUE;
    case NM_CLICK:
    // The second of two quick clicks arrives as a double click, so both codes are handled and two
    // clicks on a box turn it twice. Clicks elsewhere in the row only select.
    case NM_DBLCLK: {
        LVHITTESTINFO hit = {};
        hit.pt = reinterpret_cast<NMITEMACTIVATE&>(header).ptAction;
        SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if (hit.iItem >= 0 && (hit.flags & LVHT_ONITEMSTATEICON)) Toggle(list, state, hit.iItem);
        return TRUE;
    }
    case LVN_KEYDOWN:
        if (reinterpret_cast<NMLVKEYDOWN&>(header).wVKey == VK_SPACE) {
            // Every selected row takes the check of the focused one, turned over.
            const int focused = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, -1, LVNI_FOCUSED));
            if (focused < 0) return TRUE;
            // Fixed before the loop, since the loop may turn the focused row itself. If the
            // focused row is checked, all selected rows end up unchecked, whatever they were
            // before.
            const bool check = !state.result->chosen[static_cast<size_t>(focused)];
            for (int i = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, -1, LVNI_SELECTED)); i >= 0;
                 i = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, i, LVNI_SELECTED)))
                if (state.result->chosen[static_cast<size_t>(i)] != check) Toggle(list, state, i);
            // Covers a focused row that is not selected; a selected one already has the new value
            // and is not turned again.
            if (state.result->chosen[static_cast<size_t>(focused)] != check) Toggle(list, state, focused);
            // A dialog procedure hands back a notification's result through DWLP_MSGRESULT; its
            // own return value only says that the message was handled.
            SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
        }
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK PreviewProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<PreviewState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        FillPreview(dialog, *reinterpret_cast<PreviewState*>(lParam));
        // The list, not the notes above it, takes the keys first.
        SetFocus(GetDlgItem(dialog, PreviewListId));
        // FALSE keeps the focus just set; TRUE would let the system move it to the first tab stop.
        return FALSE;
    // Controls can send notifications while the dialog is still being created, before
    // WM_INITDIALOG has stored the state, hence the null check.
    case WM_NOTIFY: return state ? PreviewNotify(dialog, *state, *reinterpret_cast<NMHDR*>(lParam)) : FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == PreviewColumnsId) {
            // Both buttons end the dialog, and choice tells the caller which it was. Cancel leaves
            // choice at its initial value.
            state->result->choice =
                LOWORD(wParam) == IDOK ? ImportPreviewResult::Import : ImportPreviewResult::Columns;
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
}  // namespace

CsvColumnsResult AskCsvColumns(const CsvColumnsArgs& args) {
    CsvColumnsResult result;
    const bool known = IsUsableLayout(args.setup.layout);
    InlineDialog d("Import - Columns", 260, 236);
    d.Label(known ? "Choose the column that holds each part, and how the file writes its dates and amounts:"
                  : "The columns of this file are not known. Choose the column that holds each part:",
            0, 7, 7, 246, 18);
    // Paired by index with ColumnIds, so both arrays must keep the same order.
    const char* labels[7] = {
        "&Date:",           "D&escription:",        "&Amount (signed):", "&Payment (debit):", "Dep&osit (credit):",
        "&Num (optional):", "&Type (debit/credit):"};
    for (int i = 0; i < 7; ++i) {
        // Rows are 17 units apart, from 28 for the date to 28 + 6 * 17 = 130 for the type, which
        // ends above the date order list at 149. Labels sit 2 units lower to line up with the text
        // in the lists.
        short y = static_cast<short>(28 + i * 17);
        d.Label(labels[i], 0, 7, static_cast<short>(y + 2), 80, 10);
        d.DropList(ColumnIds[i], 90, y, 163);
    }
    d.Label("Date o&rder:", 0, 7, 151, 50, 10);
    d.DropList(MappingDateOrderId, 58, 149, 70);
    d.Label("Decimal &mark:", 0, 136, 151, 52, 10);
    d.DropList(MappingDecimalMarkId, 190, 149, 63);
    d.Add(nullptr, InlineDialog::ButtonAtom, "Amounts are pa&yments when positive", BS_AUTOCHECKBOX | WS_TABSTOP,
          7, 167, 246, 10, MappingPaymentsPositiveId);
    d.Add(nullptr, InlineDialog::ButtonAtom, "The &first line is a transaction", BS_AUTOCHECKBOX | WS_TABSTOP, 7,
          180, 246, 10, MappingFirstLineId);
    d.Label("", MappingSampleId, 7, 195, 246, 18);
    d.Button("OK", IDOK, 145, 216, 50, true);
    d.Button("Cancel", IDCANCEL, 203, 216, 50);
    // The state points to locals and to the caller's arguments; that holds because Run returns
    // only after the dialog has ended.
    ColumnsState state = {&args, &result};
    d.Run(args.owner, ColumnsProc, reinterpret_cast<LPARAM>(&state));
    return result;
}

// Gives, for example, the statement's name followed by ": 1 transaction, EUR"; the currency part
// is left out when it is empty.
std::string PickLine(const ImportStatement& statement) {
    const size_t n = statement.transactions.size();
    std::string line =
        StatementName(statement) + ": " + std::to_string(n) + (n == 1 ? " transaction" : " transactions");
    if (!statement.currency.empty()) line += ", " + statement.currency;
    return line;
}

StatementPickResult AskStatementPick(const StatementPickArgs& args) {
    StatementPickResult result;
    InlineDialog d("Import - Statement", 260, 150);
    // Set once shown: an "&" in the file's name is a character, not a mnemonic.
    d.Label("", PickLeadId, 7, 7, 246, 18);
    // LBS_NOTIFY is needed for the double click that PickProc takes as OK. LBS_SORT must stay out,
    // because row numbers index pickable.
    d.Add(nullptr, ListBoxAtom, "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 28, 246, 94, PickListId);
    d.Button("OK", IDOK, 145, 129, 50, true);
    d.Button("Cancel", IDCANCEL, 203, 129, 50);
    PickState state = {&args, &result};
    d.Run(args.owner, PickProc, reinterpret_cast<LPARAM>(&state));
    return result;
}

// Returns exactly six texts in the order of ColumnNames; GiveRow indexes them by column without
// checking the vector's size. Notes about cuts come before the transaction's own note, joined with
// ", ".
std::vector<std::string> PreviewTexts(const ImportCandidate& c) {
    const TransRecord& r = c.record;
    std::string note;
    if (c.descriptionCut) note = "description cut to 88 characters";
    if (c.numberCut) note += std::string(note.empty() ? "" : ", ") + "number cut to 4 characters";
    if (!c.incoming.note.empty()) note += (note.empty() ? "" : ", ") + c.incoming.note;
    // Payments show as negative: a payment of 12.50 with no deposit gives -12.50.
    double amount = SnapToZero(r.deposit - r.payment);
    return {g_Date.KeyToDisplay(r.dateKey),
            std::string(r.number, strnlen(r.number, sizeof r.number)),
            std::string(r.description, strnlen(r.description, sizeof r.description)),
            WithSeparators(FormatAmount(amount)),
            c.knownBankId         ? "already imported"
            : c.alreadyInRegister ? "already in the register"
            : c.importedBefore    ? "new (imported before)"
                                  : "new",
            note};
}

std::string PreviewSummary(const std::vector<ImportCandidate>& candidates, const std::string& fileName) {
    size_t known = 0, cut = 0;
    for (const ImportCandidate& c : candidates) {
        // A bool adds 0 or 1. Of 5 candidates with 2 in the register, the text says 3 new and 2
        // already in the register, and those 3 are the rows FillPreview checks at the start.
        known += c.alreadyInRegister;
        cut += c.descriptionCut;
    }
    std::string text = std::to_string(candidates.size()) +
                       (candidates.size() == 1 ? " transaction" : " transactions") + " in " + fileName + ": " +
                       std::to_string(candidates.size() - known) + " new, " + std::to_string(known) +
                       " already in the register. The checked ones are imported.";
    if (cut)
        text += "\n" + std::to_string(cut) + (cut == 1 ? " description is" : " descriptions are") +
                " longer than 88 characters and will be cut.";
    return text;
}

ImportPreviewResult AskImportPreview(const ImportPreviewArgs& args) {
    ImportPreviewResult result;
    // The list view class must be registered before the dialog is created, because a dialog with a
    // control of an unknown class fails to open.
    if (!LoadListViewClass()) {
        ShowInfo("The list of transactions cannot be shown (comctl32.dll is missing).", ImportCaption);
        return result;
    }
    InlineDialog d("Import - Preview", 440, 270);
    d.Label("", PreviewSummaryId, 7, 7, 426, 20);
    d.Add(nullptr, EditAtom, "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
          7, 29, 426, 36, PreviewNotesId);
    // LVS_OWNERDATA is what makes the list take a bare item count and send LVN_GETDISPINFO for the
    // rows it draws.
    d.Add("SysListView32", 0, "", LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 69,
          426, 173, PreviewListId);
    d.Button("&Columns...", PreviewColumnsId, 7, 249, 60);
    d.Button("&Import", IDOK, 325, 249, 50, true);
    d.Button("Cancel", IDCANCEL, 383, 249, 50);
    PreviewState state = {&args, &result, {}, -1};
    d.Run(args.owner, PreviewProc, reinterpret_cast<LPARAM>(&state));
    // FillPreview checks rows as soon as the dialog opens, so after Cancel or Columns the flags
    // are dropped and cannot be taken for a choice.
    if (result.choice != ImportPreviewResult::Import) result.chosen.clear();
    return result;
}
