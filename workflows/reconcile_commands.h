#pragma once
// Edit > Reconcile... and Edit > Undo Last Reconcile on the open account.
#include <windows.h>

void ReconcileCommand(HWND window);
void UndoLastReconcileCommand(HWND window);
