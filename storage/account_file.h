#pragma once
// Account files: the 128-byte header and one 128-byte record per transaction.
#include <windows.h>

#include "storage/account_data.h"

class DataFile;  // the one class that touches account files (see account_file_win.cpp)

extern ACCOUNTDATA g_AccountData;  // header of the open account

DataFile& TheDataFile();
bool FileExists(const char* path);
bool LoadAccountFile(const char* path);
// Writes the open account back; false (after the message) when it was not saved,
// and the register then stays marked modified.
bool SaveAccount();
