#pragma once
// Edit > Reconcile... and Edit > Undo Last Reconcile on the window's account.
#include "register_view/window_state.h"

void ReconcileCommand(WindowState& window);
void UndoLastReconcileCommand(WindowState& window);
