#include "register_view/account_saving.h"

#include "storage/account_file.h"

namespace {
bool g_saveFailed = false;
}

bool SaveRegisterAccount() {
    bool saved = SaveAccount();
    g_saveFailed = !saved;
    return saved;
}

bool UnsavedAfterFailedSave() { return g_saveFailed; }
