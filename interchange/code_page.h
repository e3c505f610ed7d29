#pragma once
// The register's texts are bytes of the Windows code page 1252; files from
// elsewhere are often UTF-8.
#include <string>

// UTF-8 text (a byte-order mark dropped) in Windows-1252, "?" for what it cannot hold.
std::string Utf8ToCp1252(const std::string& text);
// Windows-1252 text as UTF-8.
std::string Cp1252ToUtf8(const std::string& text);
