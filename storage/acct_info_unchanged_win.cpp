#include "storage/acct_info_unchanged_win.h"

#include <windows.h>

#include <string>

#include "storage/acct_info.h"
#include "storage/whole_file_win.h"
#include "win_base/wide_path.h"

namespace {
// Longer than the coarsest clock a file system stamps writes with (2 s on FAT).
constexpr unsigned long long SettleMs = 3000;

// What this program last wrote as a side file: from which texts, its bytes,
// and the file as it then stood on disk.
struct Written {
    std::string path;
    std::string strings[AcctInfoStringCount];
    std::string bytes;
    WIN32_FILE_ATTRIBUTE_DATA file = {};
    unsigned long long writtenAt = 0;
    bool settled = false;  // the bytes were found unchanged once SettleMs after the write
    bool valid = false;
};
Written g_written;

constexpr DWORD LargestSideFile = 1 << 16;

bool ReadSmallFile(const std::string& path, std::string& bytes) {
    return ReadWholeFile(path, bytes, LargestSideFile - 1) == 0;
}

bool FileAsItStands(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA& data) {
    return GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data) != 0;
}

bool SameFile(const WIN32_FILE_ATTRIBUTE_DATA& a, const WIN32_FILE_ATTRIBUTE_DATA& b) {
    return a.dwFileAttributes == b.dwFileAttributes && a.nFileSizeHigh == b.nFileSizeHigh &&
           a.nFileSizeLow == b.nFileSizeLow && CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) == 0 &&
           CompareFileTime(&a.ftCreationTime, &b.ftCreationTime) == 0;
}

// Whether the side file still holds what was written.  Asking for its
// attributes costs far less than reading it back (let alone writing,
// flushing and replacing it), but a write within the same tick of the file
// system's clock leaves them as they were: until the bytes have been found
// unchanged once after that tick, they are compared too.
bool StillAsWritten(const std::string& side, unsigned long long nowMs) {
    WIN32_FILE_ATTRIBUTE_DATA now;
    if (!FileAsItStands(side, now) || !SameFile(now, g_written.file)) return false;
    if (g_written.settled) return true;
    std::string bytes;
    if (!ReadSmallFile(side, bytes) || bytes != g_written.bytes) return false;
    if (nowMs - g_written.writtenAt >= SettleMs) g_written.settled = true;
    return true;
}
}  // namespace

bool SaveAcctInfoIfChangedAt(const char* accountPath, const AcctInfoTexts& texts, unsigned long long nowMs) {
    std::string side = SideFilePath(accountPath);
    if (g_written.valid && g_written.path == side) {
        bool same = true;
        for (int i = 0; i < AcctInfoStringCount && same; ++i) same = g_written.strings[i] == texts.strings[i];
        if (same && StillAsWritten(side, nowMs)) return true;
    }
    g_written.valid = false;
    if (!SaveAcctInfo(accountPath, texts)) return false;
    if (ReadSmallFile(side, g_written.bytes) && FileAsItStands(side, g_written.file)) {
        g_written.path = side;
        for (int i = 0; i < AcctInfoStringCount; ++i) g_written.strings[i] = texts.strings[i];
        g_written.writtenAt = nowMs;
        g_written.settled = false;
        g_written.valid = true;
    }
    return true;
}

bool SaveAcctInfoIfChanged(const char* accountPath, const AcctInfoTexts& texts) {
    return SaveAcctInfoIfChangedAt(accountPath, texts, GetTickCount64());
}
