#pragma once
#include "register_view/window_state.h"
// File > Export Account Data: the transactions of the Print Range dialog's
// range as a CSV or QIF file the user names.
#include <string>

// The format a chosen file is written in: QIF for a ".qif" name, or when the
// QIF filter (index 2) was chosen and the name has no other known extension.
bool ExportAsQif(const std::string& path, int filterIndex);

// The command after its guard: asks for the range and the file and writes it.
void ExportAccountData(WindowState& window);
