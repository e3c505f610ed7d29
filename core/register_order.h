#pragma once
// Records that reach the register out of date order (a file written by hand
// or by another tool) are put in order, so the grid never shows them jumbled.
#include "core/register.h"

// Whether every dated record sorts at or after the dated one before it.
bool DatedRecordsInOrder(const Register& reg);
// Sorts the dated records into date order (equal ones keep their order);
// undated (blank) records stay where they are.
void PutDatedRecordsInOrder(Register& reg);
