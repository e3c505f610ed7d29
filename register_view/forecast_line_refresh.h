#pragma once
// The forecast line brought up to date after an account was saved.
#include "storage/open_account.h"

// Nothing unless the main window shows this account and has the line.
void RefreshForecastLineAfterSave(const Account& account);
