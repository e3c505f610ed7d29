#pragma once
// Command identifiers of the menu, the accelerators and the start-up choice.
#include <windows.h>

#include "register_view/undo_commands.h"
#include "register_view/window_state.h"
#include "win_base/main_window_state.h"

enum MainCommand {
    CmdAbout = 1000,
    CmdQuit = 1001,
    CmdCreateAccount = 1002,
    CmdOpenAccount = 1003,
    CmdDeleteAccount = 1004,
    CmdPrint = 1007,
    CmdNewTransaction = 1008,
    CmdDeleteTransaction = 1009,
    CmdBalance = 1010,
    CmdViewAll = 1011,
    CmdViewCurrent = ViewCurrentCommandId,
    CmdHelp = 1016,
    CmdInsertDate = 1017,
    CmdCalculator = 1022,
    CmdExit = 1023,
    CmdDateFormatFirst = 1026,
    CmdRename = 1030,
    CmdExport = 1031,
    CmdCreatePassword = 1035,
    CmdChangePassword = 1036,
    CmdRemovePassword = 1037,
    CmdAccountInfo = 1038,
    CmdFind = 1040,
    CmdUndo = UndoCommandId,
    CmdFindNext = 1051,
    CmdFirstTransaction = 1052,
    CmdLastTransaction = 1053,
    CmdRestoreBackup = 1060,
    CmdImport = 1061,
    CmdRedo = RedoCommandId,
    CmdReconcile = 1080,
    CmdUndoReconcile = 1081,
};
constexpr int AcceleratorTableId = 1020;

// Print, Rename, Export, Import, Account Info and the password commands; false for any other id.
bool RunAccountMaintenanceCommand(WindowState& state, int id);
