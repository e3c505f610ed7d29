#include "register_view/entry_keys.h"

#include <cstring>
#include <string>

#include "core/check_numbers.h"
#include "core/description_index.h"
#include "core/money.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/grid_beep.h"
#include "win_base/main_window_state.h"

namespace {
// The suggestion on show: which cell, what the user typed, and the entry it came from.
struct Suggestion {
    int cellIndex = -1;
    size_t typedLength = 0;
    std::string shown;
    DescriptionEntry entry;
};
Suggestion g_suggestion;

bool IsGridCell(int cellIndex, int field) {
    return cellIndex >= 0 && cellIndex < GridCellIds && cellIndex % FieldCount == field;
}

std::string TextOf(HWND cell) {
    char text[FieldTextSize] = {};
    GetWindowTextA(cell, text, sizeof text);
    return text;
}

void Selection(HWND cell, DWORD& start, DWORD& end) {
    start = end = 0;
    SendMessageA(cell, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
}

std::string KeyOf(const TransRecord& record) {
    return DescriptionKey(
        std::string(record.description, strnlen(record.description, sizeof record.description)).c_str());
}

// A row whose transaction has no description and no amount yet.
bool RowIsNew(EditWindw& grid, int row) {
    TransNode* node = grid.Rows().rowNodes[row];
    EditRecord* record = grid.editR[row];
    if (!node || !record) return false;
    if (node->record.description[0] || node->record.payment != 0.0 || node->record.deposit != 0.0) return false;
    char payment[FieldTextSize], deposit[FieldTextSize];
    record->Fields[PAYMENT_FLD]->ReadRaw(payment, sizeof payment);
    record->Fields[DEPOSIT_FLD]->ReadRaw(deposit, sizeof deposit);
    return payment[0] == '\0' && deposit[0] == '\0';
}
}  // namespace

bool HandleNumShortcut(EditWindw& grid, HWND cell, int cellIndex, WPARAM character) {
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    if ((character != '+' && character != '-') || !IsGridCell(cellIndex, NUM_FLD)) return false;
    if (!rows.rowNodes[cellIndex / FieldCount]) return false;
    std::string shown = TextOf(cell);
    // Num is free text ("A-1"): the keys count only after a number, or in an
    // empty Num, with the caret at the end; anywhere else they are typed.
    DWORD start, end;
    Selection(cell, start, end);
    if (end != shown.size() || shown.find_first_not_of("0123456789") != std::string::npos) return false;
    int highest = HighestCheckNumber(ledger.head);
    std::string number =
        character == '+' ? NumAfterPlus(highest, shown.c_str()) : NumAfterMinus(highest, shown.c_str());
    if (number.empty()) {
        GridBeep();
        return true;
    }
    SetWindowTextA(cell, number.c_str());
    SendMessageA(cell, EM_SETSEL, number.size(), number.size());
    ledger.MarkModified();
    return true;
}

void SuggestDescription(EditWindw& grid, HWND cell, int cellIndex, WPARAM character) {
    g_suggestion.cellIndex = -1;
    // Backspace and control characters take the suggestion away and bring none.
    if (!IsGridCell(cellIndex, DESCRIPTION_FLD) || character < 0x20 || character == 0x7F) return;
    std::string typed = TextOf(cell);
    DWORD start, end;
    Selection(cell, start, end);
    if (start != end || end != typed.size()) return;  // only with the caret at the end
    const DescriptionEntry* entry = grid.ShownAccount().descriptions.Complete(typed);
    if (!entry || entry->text.size() <= typed.size()) return;
    std::string shown = typed + entry->text.substr(typed.size());
    SetWindowTextA(cell, shown.c_str());
    SendMessageA(cell, EM_SETSEL, typed.size(), shown.size());
    g_suggestion.cellIndex = cellIndex;
    g_suggestion.typedLength = typed.size();
    g_suggestion.shown = shown;
    g_suggestion.entry = *entry;
}

void AcceptDescription(EditWindw& grid, HWND cell, int cellIndex) {
    if (g_suggestion.cellIndex != cellIndex || !IsGridCell(cellIndex, DESCRIPTION_FLD)) return;
    g_suggestion.cellIndex = -1;
    DWORD start, end;
    Selection(cell, start, end);
    // Only the suggestion as it was shown, still selected, is accepted.
    if (TextOf(cell) != g_suggestion.shown || start != g_suggestion.typedLength ||
        end != g_suggestion.shown.size())
        return;
    const DescriptionEntry& entry = g_suggestion.entry;
    SetWindowTextA(cell, entry.text.c_str());
    SendMessageA(cell, EM_SETSEL, entry.text.size(), entry.text.size());
    grid.Ledger().MarkModified();
    int row = cellIndex / FieldCount;
    if (!RowIsNew(grid, row) || (entry.payment == 0.0 && entry.deposit == 0.0)) return;
    int field = entry.payment != 0.0 ? PAYMENT_FLD : DEPOSIT_FLD;
    double amount = field == PAYMENT_FLD ? entry.payment : entry.deposit;
    grid.editR[row]->Fields[field]->SetText(FormatAmount(amount).c_str());
}

void NoteCommittedRecord(Account& account, const TransRecord& before, const TransRecord& after) {
    if (std::memcmp(before.description, after.description, sizeof after.description) == 0 &&
        before.payment == after.payment && before.deposit == after.deposit) {
        // Nothing the index holds changed, but a new date or number moves the
        // record at the next fill: a waiting build must see the list unmoved.
        if (std::memcmp(&before, &after, sizeof after) != 0) account.descriptions.BuildBeforeListChange();
        return;
    }
    // A description changed away may have been the only one of its kind, or
    // the one whose amount was offered: the index is built afresh.
    if (before.description[0] && KeyOf(before) != KeyOf(after)) {
        account.descriptions.RebuildLater(&account.ledger.head);
        return;
    }
    account.descriptions.Note(after);
}

void NoteRejectedRecord(Account& account, TransRecord& record, const TransRecord& before) {
    // The index never hears of a rejected edit: a waiting build reads the
    // record as it was.
    if (!account.descriptions.BuildPending() || std::memcmp(&record, &before, sizeof record) == 0) return;
    const TransRecord edited = record;
    record = before;
    account.descriptions.BuildBeforeListChange();
    record = edited;
}
