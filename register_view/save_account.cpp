#include "register_view/save_account.h"

#include "register_view/forecast_line_refresh.h"
#include "register_view/show_outcome.h"
#include "storage/account_file.h"
#include "storage/read_only_media.h"

bool SaveAccount() {
    SaveResult result = SaveOpenAccount();
    ShowOutcomes(result.messages);
    if (result.saved) RefreshForecastLineOfOpenAccount();
    return result.saved;
}

bool SaveAccountIfChanged() {
    if (AccountFilesHoldRegister()) return true;
    return SaveAccount();
}

bool RefusedOnReadOnlyMedia() {
    Outcome refusal = ReadOnlyRefusal();
    ShowOutcome(refusal);
    return !refusal.ok;
}
