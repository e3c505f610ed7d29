#include "register_view/save_account.h"

#include "core/dates.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/show_outcome.h"
#include "register_view/undo_commands.h"
#include "storage/account_file.h"
#include "storage/read_only_media.h"
#include "win_base/main_window_state.h"

bool SaveAccount() {
    SaveResult result = SaveOpenAccount();
    ShowOutcomes(result.messages);
    if (result.saved) {
        // What the file now holds is what Undo goes back from and Esc goes back to.
        g_Register.history.NoteSaved(g_Register);
        ShowUndoMenu(g_hWndMain, g_Register.history, g_Date);
        g_Grid.ForgetStoredRow();
    }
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
