#pragma once
// File > Export Account Data: the open account's transactions as a CSV file
// the user names.
#include <string>

#include "storage/account_csv.h"

// The command after its guard: asks for the file and writes it.
void ExportAccountData();
