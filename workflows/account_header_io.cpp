/*
 * Moves a bare account header between memory and disk, opening and closing the file within each
 * call. Reading goes through OpenForReading, which reports a failed open to the user, while read
 * and write errors after opening go only to the log. LooksLikeAccountFile stays apart from both
 * and shows nothing.
 */
#include "workflows/account_header_io.h"

#include <windows.h>

#include <cstdio>

#include "shell/message_box.h"
#include "storage/log.h"

namespace {
const char* const DiskSpaceText =
    "Cannot save Checkbook data because there is not enough free disk space.\n"
    "Delete files to free disk space and then try again.";

HANDLE OpenForReading(const char* path) {
    // A read-only file would refuse the write access asked for below, so its attributes are reset
    // first. A failure here is only logged; the open decides.
    if (!SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL))
        LogMessage("DataFile::OpenFileForReading: SetFileAttributes: error %i", (int)GetLastError());
    // Share mode 0 makes the open fail while anyone else has the file open, and keeps others out
    // until it is closed.
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        LogMessage("DataFile::OpenFileForReading: CreateFile: m_hFile %i, error %i\n%s", -1,
                   (int)GetLastError(), path);
        char text[1024];
        std::snprintf(text, sizeof text, "Unable to open account %s.", path);
        ShowInfo(text, "File Read Error");
        // Null instead of INVALID_HANDLE_VALUE, so that the caller can test the handle with a
        // plain !.
        return nullptr;
    }
    return file;
}

void Close(HANDLE file) {
    if (!CloseHandle(file)) LogMessage("DataFile::CloseFile: nResult %i, error %i", 0, (int)GetLastError());
}
}  // namespace

bool ReadAccountHeader(const char* path, ACCOUNTDATA& header) {
    HANDLE file = OpenForReading(path);
    if (!file) return false;
    DWORD read = 0;
    // A failed or short read still ends in true, and bytes not read keep what the caller had in
    // the header, so clear it beforehand.
    if (!ReadFile(file, &header, sizeof header, &read, nullptr))
        LogMessage("DataFile::ReadAccountData: error %i", (int)GetLastError());
    Close(file);
    return true;
}

bool WriteAccountHeader(const char* path, const ACCOUNTDATA& header) {
    // CREATE_ALWAYS empties an existing file, so whatever followed its header is lost.
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ShowInfo(DiskSpaceText, "Error Saving File");
        return false;
    }
    DWORD written = 0;
    BOOL ok = WriteFile(file, &header, sizeof header, &written, nullptr);
    if (!ok || written != sizeof header)
        LogMessage("DataFile::write bResult %i lpNumberOfBytesWritten %i", (int)ok, (int)written);
    Close(file);
    // A partial write counts as failure, but only the return value and the log tell of it; no
    // message is shown.
    return ok && written == sizeof header;
}

bool LooksLikeAccountFile(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // One that exists but cannot be read may be an account: assume it is.
    if (file == INVALID_HANDLE_VALUE) return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
    unsigned char first = 0;
    DWORD read = 0;
    BOOL ok = ReadFile(file, &first, 1, &read, nullptr);
    CloseHandle(file);
    // The count rules out an empty file, where ReadFile succeeds without delivering a byte.
    return ok && read == 1 && first == AccountFileMarker;
}
