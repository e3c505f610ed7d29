#pragma once
// Faster entry in the grid cells: "+" and "-" in a Num cell, and description
// completion.  Called from the grid's edit procedure; cellIndex is the
// control id - 1130.
#include <windows.h>

#include "core/trans_record.h"
#include "register_view/edit_grid.h"
#include "storage/open_account.h"

// WM_CHAR "+" or "-" in a Num cell that is empty or holds only digits, with
// the caret at its end: puts in the next (previous) check number and returns
// true, so the character itself is not typed.  Elsewhere it is typed.
bool HandleNumShortcut(EditWindw& grid, HWND cell, int cellIndex, WPARAM character);
// After a WM_CHAR was typed into a Description cell: shows the rest of the
// most recent matching description selected after the caret.
void SuggestDescription(EditWindw& grid, HWND cell, int cellIndex, WPARAM character);
// Tab or Enter in a Description cell that shows a suggestion: the cell takes
// the whole description, and a new row without amounts the amount of that
// transaction.  Runs before the key moves the focus.
void AcceptDescription(EditWindw& grid, HWND cell, int cellIndex);
// GetInput updated a record: a new description or amount is the most recent.
void NoteCommittedRecord(Account& account, const TransRecord& before, const TransRecord& after);
// An edit GetInput wrote into the record and then rejected: the index keeps
// the record as it was before.
void NoteRejectedRecord(Account& account, TransRecord& record, const TransRecord& before);
