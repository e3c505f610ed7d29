#pragma once
// The command guards and the Edit commands that change the register.
#include "register_view/edit_grid.h"

bool CheckFocusedRow(EditWindw& grid);
bool CheckForErrors(EditWindw& grid);
bool CheckForErrorBeforeFind(EditWindw& grid);
void NewTransaction(EditWindw& grid);
void DeleteTransaction(EditWindw& grid);  // after the main window's "Are you sure?" was answered Yes
