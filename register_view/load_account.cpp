#include "register_view/load_account.h"

#include "register_view/show_outcome.h"
#include "storage/account_file.h"

bool LoadAccountFile(const char* path, Account& account) {
    LoadResult result = LoadAccount(path, account);
    ShowOutcomes(result.messages);
    return result.loaded;
}
