/*
 * Works out a cell's spoken name and read-only flag from the control id alone, never asking the
 * window.
 */
#include "register_view/cell_accessible_name.h"

#include "win_base/main_window_state.h"

namespace {
// The painted column headings, as they read.
const wchar_t* const Headings[7] = {L"R",       L"Date",    L"Num",    L"Transaction Description",
                                    L"Payment", L"Deposit", L"Balance"};
constexpr int BalanceField = 6;
}  // namespace

AccessibleFacts CellAccessibleFacts(int controlId) {
    if (controlId == OpeningTotalId) return {L"Opening Balance", true, L""};
    if (controlId == EndingTotalId) return {L"Ending Balance", true, L""};
    // With the base at 1130, id 1148 gives index 18: row 2, field 4, read as "Payment, row 3".
    const int index = controlId - GridControlBaseId;
    const int row = index / 7, field = index % 7;
    return {std::wstring(Headings[field]) + L", row " + std::to_wstring(row + 1), field == BalanceField, L""};
}
