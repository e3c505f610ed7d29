#pragma once
// The program keeps paths and the texts around them in UTF-8; these turn
// them into what the wide (W) Windows calls take, and back.
#include <windows.h>

#include <string>

std::wstring WideText(const std::string& utf8);
std::string Utf8Text(const wchar_t* text, size_t length);
std::string Utf8Text(const std::wstring& text);

// A path for the wide file calls: UTF-16, made full and put into the "\\?\"
// form when it is too long for the plain form.
std::wstring WidePath(const std::string& utf8Path);

// The short (8.3) form of an existing path in UTF-8, without "\\?\"; empty
// when Windows gives none.
std::string ShortPathForm(const std::string& utf8Path);
