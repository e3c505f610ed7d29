#pragma once
// OFX statements: 1.x (SGML headers, elements that are never closed, charset
// 1252) and 2.x (XML, UTF-8).  Every STMTTRN is one transaction; its bank id
// (FITID) is not used, since banks repeat them.
#include <string>

#include "interchange/imported_transaction.h"

bool LooksLikeOfx(const std::string& text);
ImportReading ReadOfx(const std::string& text);
