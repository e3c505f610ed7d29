#include "register_view/undo_commands.h"

#include <algorithm>
#include <string>

#include "core/dates.h"
#include "core/description_index.h"
#include "core/register.h"
#include "core/undo_history.h"
#include "register_view/edit_grid.h"
#include "register_view/input_messages.h"
#include "register_view/save_account.h"
#include "storage/open_account.h"

namespace {
std::string MenuText(const char* verb, const UndoStep* step, DateValue& dates, const char* key) {
    std::string text = std::string("&") + verb;
    if (step) text += " " + StepLabel(*step, dates.KeyToDisplay(step->subject.dateKey));
    return text + "\t" + key;
}

void SetItem(HMENU menu, int id, const std::string& text, bool enabled) {
    ModifyMenuA(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED),
                static_cast<UINT_PTR>(id), text.c_str());
}

bool Shown(const Register& ledger, const TransNode* node) {
    return !ledger.currentView || !IsReconciled(node->record);
}

// The dated record at position once the step is applied, to put the cursor on.
const TransNode* NodeAtDatedPosition(const Register& ledger, size_t position) {
    const TransNode* last = nullptr;
    for (const TransNode* node = ledger.head; node; node = node->next) {
        if (!node->record.dateKey[0]) continue;
        if (position-- == 0) return node;
        last = node;
    }
    return last;
}

// The grid over the changed ledger, scrolled only as far as needed to show
// where the step changed it.
void ShowChange(const UndoTarget& target, size_t position) {
    Register& ledger = target.account.ledger;
    EditWindw& grid = target.grid;
    RowWindow& rows = grid.Rows();
    for (TransNode*& shown : rows.rowNodes) shown = nullptr;
    ledger.Recalculate();
    const TransNode* changed = NodeAtDatedPosition(ledger, position);
    int row = grid.m_Focus;
    if (changed && Shown(ledger, changed)) {
        int index = 0;
        for (const TransNode* node = ledger.head; node != changed; node = node->next)
            if (Shown(ledger, node)) ++index;
        if (index < rows.topIndex) rows.topIndex = index;
        if (index > rows.topIndex + rows.LastRow() - 1) rows.topIndex = index - (rows.LastRow() - 1);
        row = index - rows.topIndex;
    }
    // Fewer transactions than before (an undone import, say): the top stays among them.
    if (rows.topIndex >= ledger.visibleCount) rows.topIndex = std::max(0, ledger.visibleCount - 1);
    rows.SetTop(rows.topIndex);
    grid.FillRows(rows.topNode);
    grid.FocusCell(row, DATE_FLD);
}

bool Step(const UndoTarget& target, bool undo) {
    Account& account = target.account;
    UndoHistory& history = account.history;
    if (!account.ledger.accountOpen) return false;
    const UndoStep* step = undo ? history.NextUndo() : history.NextRedo();
    if (!step) {
        // The guard may have dropped the new row the cursor was in.
        target.grid.FocusCell(-1, -1);
        return false;
    }
    size_t position = step->splices.empty() ? 0 : step->splices.front().position;
    if (!(undo ? history.Undo(account.ledger) : history.Redo(account.ledger))) {
        // Only an unsaved change gets here (a save that failed): the history
        // would splice into records it does not know.
        ShowInputMessage(undo ? "Tillory cannot undo while a change to the account is not saved.\nSave it first "
                                "(move to another row), or close the account."
                              : "Tillory cannot redo while a change to the account is not saved.\nSave it first "
                                "(move to another row), or close the account.",
                         undo ? "Undo" : "Redo");
        target.grid.FocusCell(-1, -1);
        return false;
    }
    account.descriptions.RebuildLater(&account.ledger.head);
    account.ledger.MarkModified();
    ShowChange(target, position);
    SaveShownAccount(target.grid);
    target.grid.UpdateScrollBar();
    ShowUndoMenu(target.mainWindow, history, target.dates);
    return true;
}
}  // namespace

bool UndoChange(const UndoTarget& target) { return Step(target, true); }

bool RedoChange(const UndoTarget& target) { return Step(target, false); }

void ShowUndoMenu(HWND mainWindow, const UndoHistory& history, DateValue& dates) {
    HMENU menu = mainWindow ? GetMenu(mainWindow) : nullptr;
    if (!menu) return;
    SetItem(menu, UndoCommandId, MenuText("Undo", history.NextUndo(), dates, "Ctrl+Z"), history.NextUndo());
    SetItem(menu, RedoCommandId, MenuText("Redo", history.NextRedo(), dates, "Ctrl+Y"), history.NextRedo());
}
