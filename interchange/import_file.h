#pragma once
// Which reader a file needs, and the whole reading of OFX and QIF files.
#include <string>

#include "interchange/imported_transaction.h"

enum ImportFormat { ImportFormatOfx, ImportFormatQif, ImportFormatCsv };

ImportFormat DetectImportFormat(const std::string& text);

// CSV and QIF text with UTF-16's byte-order mark is decoded first; it is
// taken as UTF-8 when it begins with a byte-order mark or is valid UTF-8
// with a character beyond ASCII (and then converted), otherwise as the
// system's code page.
std::string TextInCodePage(const std::string& text);
