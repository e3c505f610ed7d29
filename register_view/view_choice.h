#pragma once
// The View menu's choice between all transactions and the current ones.
#include "core/register.h"

// Moves a menu check mark from checkedId to newId and remembers newId.
void MoveMenuCheck(int& checkedId, int newId);

// Moves the View check mark to Current and sets the register's view (opening
// and creating accounts).
void SelectViewCurrent(Register& ledger);
