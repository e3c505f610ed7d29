#pragma once
// Which reader a file needs, and the whole reading of OFX and QIF files.
#include <string>

#include "interchange/imported_transaction.h"

enum ImportFormat { ImportFormatOfx, ImportFormatQif, ImportFormatCsv };

ImportFormat DetectImportFormat(const std::string& text);

// CSV text is taken as UTF-8 when it is valid UTF-8 with a character beyond
// ASCII (and then converted), otherwise as the system's code page.
std::string CsvTextInCodePage(const std::string& text);
