#pragma once
// The state the tests work on: that of the main window they share, or, for a
// test program that makes none, one of its own (no window shows it then).
#include <string>

#include "register_view/window_state.h"
#include "storage/account_file.h"
#include "workflows/account_workflows.h"

WindowState& TestState();
inline Account& TestAccount() { return TestState().account; }
inline Register& TestLedger() { return TestState().account.ledger; }
inline EditWindw& TestGrid() { return TestState().grid; }
// The grid's rows: its top and the node shown in each row.
inline RowWindow& TestRows() { return TestState().grid.Rows(); }

// The program's save: with a main window its focused record is put where it
// sorts first, as every save of the program does.
bool TestSave();
bool TestSaveIfChanged();
SaveResult TestSaveResult();
// Open Account for a path as the start-up choice gives it: "" picks from the list.
OpenRequest OpenFor(const std::string& path);
