#include "register_view/view_choice.h"

#include "core/register.h"
#include "win_base/main_window_state.h"

void MoveMenuCheck(int& checkedId, int newId) {
    CheckMenuItem(g_hMenu, checkedId, MF_BYCOMMAND | MF_UNCHECKED);
    checkedId = newId;
    CheckMenuItem(g_hMenu, checkedId, MF_BYCOMMAND | MF_CHECKED);
}

void SelectViewCurrent(Register& ledger) {
    MoveMenuCheck(ViewMenuId, ViewCurrentCommandId);
    ledger.currentView = true;
}
