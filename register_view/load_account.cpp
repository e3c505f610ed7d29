#include "register_view/load_account.h"

#include "register_view/show_outcome.h"
#include "storage/account_file.h"

bool LoadAccountFile(const char* path) {
    LoadResult result = LoadAccountImage(path);
    ShowOutcomes(result.messages);
    return result.loaded;
}
