#pragma once
// Balance Checkbook: the command (BalanceCheckbook, in account_workflows.h)
// asks for the statement balance (balance_dialog.h) and shows the comparison.
#include "core/balance_result.h"

