#include "register_view/save_account.h"

#include "register_view/forecast_line_refresh.h"
#include "register_view/show_outcome.h"
#include "storage/account_file.h"
#include "storage/read_only_media.h"

bool SaveAccountAndShow(Account& account) {
    SaveResult result = SaveAccount(account);
    ShowOutcomes(result.messages);
    if (result.saved) RefreshForecastLineAfterSave(account);
    return result.saved;
}

bool SaveShownAccount(EditWindw& grid) {
    // Not on read-only media, where nothing is written: the record stays where it is shown.
    if (!OnReadOnlyMedia()) grid.RepositionFocused();
    return SaveAccountAndShow(grid.ShownAccount());
}

bool SaveShownAccountIfChanged(EditWindw& grid) {
    Account& account = grid.ShownAccount();
    if (!account.saveFailed && !account.ledger.Modified() && account.ledger.accountOpen) {
        grid.RepositionFocused();  // as the save would
        if (AccountFilesHoldLedger(account)) return true;
    }
    return SaveShownAccount(grid);
}

bool RefusedOnReadOnlyMedia() {
    Outcome refusal = ReadOnlyRefusal();
    ShowOutcome(refusal);
    return !refusal.ok;
}
