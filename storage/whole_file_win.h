#pragma once
// Reading a file whole: its bytes, or the Windows error that stopped it.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Files of 2 GiB and more are never read whole.
constexpr uint64_t LargestWholeFile = (1ull << 31) - 1;

// From the start of an open file to its end, in chunks; 0, or the Windows
// error (ERROR_FILE_TOO_LARGE beyond largest, ERROR_READ_FAULT when the file
// ended early).  bytes is empty after a failure.
DWORD ReadAllOf(HANDLE file, std::string& bytes, uint64_t largest = LargestWholeFile);
DWORD ReadAllOf(HANDLE file, std::vector<unsigned char>& bytes, uint64_t largest = LargestWholeFile);

// The file at path (UTF-8), opened for reading beside other readers, whole.
DWORD ReadWholeFile(const std::string& path, std::string& bytes, uint64_t largest = LargestWholeFile);
