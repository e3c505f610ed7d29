#pragma once
// "+" and "-" in the Num cell: the next check number, or the one before.
#include <string>

#include "core/register.h"

// The highest numberValue of any transaction in the list from head; 0 when none.
int HighestCheckNumber(const TransNode* head);

// The Num text "+" gives: one after the highest check number or after the
// number shown, whichever is higher, so a repeated "+" keeps counting.  Empty
// when that number needs more than the cell's four characters.
std::string NumAfterPlus(int highestCheck, const char* shown);
// The Num text "-" gives: one before the number shown (before the next check
// number when none is shown).  Empty when that would be below 1.
std::string NumAfterMinus(int highestCheck, const char* shown);
