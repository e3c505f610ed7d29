#include "register_view/save_account.h"

#include "core/dates.h"
#include "register_view/edit_grid.h"
#include "register_view/forecast_line_refresh.h"
#include "register_view/show_outcome.h"
#include "register_view/undo_commands.h"
#include "storage/account_file.h"
#include "storage/read_only_media.h"
#include "win_base/main_window_state.h"

bool SaveAccountAndShow(Account& account) {
    SaveResult result = SaveAccount(account);
    ShowOutcomes(result.messages);
    // What the file now holds is what Undo goes back from.
    if (result.saved) account.history.NoteSaved(account.ledger);
    if (result.saved) RefreshForecastLineAfterSave(account);
    return result.saved;
}

bool SaveShownAccount(EditWindw& grid) {
    // Not on read-only media, where nothing is written: the record stays where it is shown.
    if (!OnReadOnlyMedia()) grid.RepositionFocused();
    bool saved = SaveAccountAndShow(grid.ShownAccount());
    if (saved) {
        // And what Esc goes back to.
        grid.ForgetStoredRow();
        ShowUndoMenu(g_hWndMain, grid.ShownAccount().history, g_Date);
    }
    return saved;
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
