#pragma once
// The save dialog of an export (the account's data, a report's table):
// suggested from the account's name, started in the program's folder.
#include <windows.h>
#include <commdlg.h>

#include <string>

struct ExportSaveArgs {
    HWND owner = nullptr;
    std::string accountName;  // code page 1252, as stored: the suggested name
    std::string title;        // the dialog's caption, UTF-8
    const wchar_t* filter = L"CSV files (*.csv)\0*.csv\0";
    LPOFNHOOKPROC hook = nullptr;  // refuses the program's folders, asks before replacing
};

struct ExportSaveResult {
    bool chosen = false;
    std::string path;     // UTF-8
    int filterIndex = 1;  // the type chosen under Files of type, from 1
};

ExportSaveResult AskExportSavePath(const ExportSaveArgs& args);
