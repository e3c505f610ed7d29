#include "core/register.h"
#include "storage/account_file.h"
#include "storage/account_file_match_win.h"

bool AccountFilesHoldLedger(const Account& account) {
    // Reading the files back costs far less than writing them, and writing
    // the same bytes again only wears the stick the program lives on.
    return !account.saveFailed && !account.ledger.Modified() && account.ledger.accountOpen &&
           AccountFilesMatchLedger(account.path, account);
}
