#pragma once
// The date message box (its text comes from DateValue::DateErrorText).
#include <windows.h>

#include "core/dates.h"

void ShowDateError(HWND owner, DateErrorKind kind);
