#pragma once
#include "register_view/window_state.h"
// File > Import...: transactions from a bank's OFX, QIF or CSV file into the
// open account, after a preview.
#include <string>

// Everything after the open dialog: reads path, asks for the columns when
// needed, shows the preview, inserts the chosen transactions and saves.
void ImportFile(WindowState& window, const std::string& path);

// The command after its guard.
void ImportTransactions(WindowState& window);
