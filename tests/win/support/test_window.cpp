/*
 * Runs the tests' saves on whichever state is in use: that of the main window when g_hWndMain has
 * one, else a single state made on first use. With a window the saves go through its grid,
 * otherwise straight to the account.
 */
#include "win/support/test_window.h"

#include "register_view/save_account.h"
#include "storage/read_only_media.h"
#include "win_base/main_window_state.h"

WindowState& TestState() {
    if (WindowState* shown = StateOf(g_hWndMain)) return *shown;
    static WindowState* alone = new WindowState();  // outlives every test
    return *alone;
}

namespace {
bool HasWindow() { return StateOf(g_hWndMain) != nullptr; }
}  // namespace

bool TestSave() { return HasWindow() ? SaveShownAccount(TestGrid()) : SaveAccountAndShow(TestAccount()); }

bool TestSaveIfChanged() {
    if (HasWindow()) return SaveShownAccountIfChanged(TestGrid());
    if (AccountFilesHoldLedger(TestAccount())) return true;
    return SaveAccountAndShow(TestAccount());
}

SaveResult TestSaveResult() {
    // Puts the focused record in its sorted place before the save; skipped on read-only media.
    if (HasWindow() && !OnReadOnlyMedia()) TestGrid().RepositionFocused();
    return SaveAccount(TestAccount());
}

OpenRequest OpenFor(const std::string& path) {
    return path.empty() ? OpenRequest::Pick() : OpenRequest::File(path);
}
