#pragma once
// File > Import...: transactions from a bank's OFX, QIF or CSV file into the
// open account, after a preview.
#include <string>

// Everything after the open dialog: reads path, asks for the columns when
// needed, shows the preview, inserts the chosen transactions and saves.
void ImportFile(const std::string& path);

// The command after its guard.
void ImportTransactions();
