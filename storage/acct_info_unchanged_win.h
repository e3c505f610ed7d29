#pragma once
#include "storage/acct_info.h"

// SaveAcctInfo for every account save: the side file is written again only
// when its texts changed since this program last wrote it, or the file on
// disk is no longer the one written (gone, replaced, touched).
bool SaveAcctInfoIfChanged(const char* accountPath, const AcctInfoTexts& texts);
// The same at a given time on the tick clock (ms), for tests.
bool SaveAcctInfoIfChangedAt(const char* accountPath, const AcctInfoTexts& texts, unsigned long long nowMs);
