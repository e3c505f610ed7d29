#include "storage/acct_info_unchanged_win.h"

#include <windows.h>

#include <string>

#include "storage/acct_info.h"

namespace {
// What this program last wrote as a side file, and from which texts.
struct Written {
    std::string path;
    std::string strings[AcctInfoStringCount];
    std::string bytes;
    bool valid = false;
};
Written g_written;

constexpr DWORD LargestSideFile = 1 << 16;

bool ReadSmallFile(const std::string& path, std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bytes.resize(LargestSideFile);
    DWORD got = 0;
    bool ok = ReadFile(file, &bytes[0], LargestSideFile, &got, nullptr) && got < LargestSideFile;
    CloseHandle(file);
    bytes.resize(ok ? got : 0);
    return ok;
}
}  // namespace

bool SaveAcctInfoIfChanged(const char* accountPath) {
    std::string side = SideFilePath(accountPath);
    if (g_written.valid && g_written.path == side) {
        bool same = true;
        for (int i = 0; i < AcctInfoStringCount && same; ++i) same = g_written.strings[i] == g_AcctInfoStrings[i];
        // Reading a small file back costs far less than writing, flushing and replacing it.
        std::string now;
        if (same && ReadSmallFile(side, now) && now == g_written.bytes) return true;
    }
    g_written.valid = false;
    if (!SaveAcctInfo(accountPath)) return false;
    if (ReadSmallFile(side, g_written.bytes)) {
        g_written.path = side;
        for (int i = 0; i < AcctInfoStringCount; ++i) g_written.strings[i] = g_AcctInfoStrings[i];
        g_written.valid = true;
    }
    return true;
}
