#pragma once
// The file name an export suggests: the account's name made safe for a
// Windows file name.
#include <string>

// Characters Windows refuses in names (\ / : * ? " < > | and control
// characters) become "_", trailing dots and spaces go, a reserved device name
// (CON, NUL, COM1 ...) gets a "_", and nothing left gives "Account".  At most
// 64 characters, then the extension (".csv").
std::string SafeExportName(const std::string& accountName, const std::string& extension);
