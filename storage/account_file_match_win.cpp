/*
 * Decides whether a save would change anything on disk by comparing the files with the account in
 * memory. The account file is checked by size first and then byte by byte, in chunks built in the
 * order a save writes them: header, set-aside records, ledger records. The side file is decoded
 * and compared text by text. A file that cannot be opened or read counts as different, so doubt
 * leads to a save and not to a skipped one.
 */
#include "storage/account_file_match_win.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/register.h"
#include "storage/open_account.h"
#include "storage/account_file.h"
#include "storage/acct_info.h"
#include "storage/acct_info_codec.h"
#include "win_base/wide_path.h"

namespace {
constexpr size_t ChunkSize = 1 << 20;  // whole records: 8192 of them

// The whole file, or false when it cannot be read or its size is not expected.
bool ReadExactly(const char* path, size_t expected, std::vector<char>* whole, HANDLE* kept) {
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    bool fits = GetFileSizeEx(file, &size) && static_cast<ULONGLONG>(size.QuadPart) == expected;
    if (!fits) {
        CloseHandle(file);
        return false;
    }
    if (kept) {
        *kept = file;
        return true;
    }
    whole->resize(expected);
    DWORD got = 0;
    bool ok = expected == 0 ||
              (ReadFile(file, whole->data(), static_cast<DWORD>(expected), &got, nullptr) && got == expected);
    CloseHandle(file);
    return ok;
}

bool AccountFileMatches(const char* path, const Account& account) {
    const Register& ledger = account.ledger;
    // Fixes the exact file size: with 3 records set aside and 5 in the ledger, the 128-byte header
    // and records give 128 + 8 * 128 = 1152 bytes. Another size is rejected without reading any
    // content.
    size_t records = ledger.setAside.size() + ledger.Count();
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!ReadExactly(path, sizeof(ACCOUNTDATA) + records * sizeof(TransRecord), nullptr, &file)) return false;
    // Compared a chunk at a time, as the save would write it.
    std::vector<char> chunk(ChunkSize);
    std::vector<char> expected;
    expected.reserve(ChunkSize);
    expected.insert(expected.end(), reinterpret_cast<const char*>(&account.header),
                    reinterpret_cast<const char*>(&account.header) + sizeof account.header);
    for (const TransRecord& kept : ledger.setAside) {
        const char* bytes = reinterpret_cast<const char*>(&kept);
        expected.insert(expected.end(), bytes, bytes + sizeof kept);
    }
    bool same = true;
    TransNode* node = ledger.head;
    while (same) {
        // Tops the chunk up with whole records. With nothing set aside, the first holds the header
        // and 8191 records, later ones up to 8192.
        while (node && expected.size() + sizeof(TransRecord) <= ChunkSize) {
            const char* bytes = reinterpret_cast<const char*>(&node->record);
            expected.insert(expected.end(), bytes, bytes + sizeof(TransRecord));
            node = node->next;
        }
        // Nothing left to compare: every chunk matched, so `same` stays true.
        if (expected.empty()) break;
        if (chunk.size() < expected.size()) chunk.resize(expected.size());  // many records set aside
        DWORD got = 0;
        same = ReadFile(file, chunk.data(), static_cast<DWORD>(expected.size()), &got, nullptr) &&
               got == expected.size() && std::memcmp(chunk.data(), expected.data(), got) == 0;
        expected.clear();
    }
    CloseHandle(file);
    return same;
}

bool SideFileMatches(const char* accountPath, const AcctInfoTexts& texts) {
    std::string path = SideFilePath(accountPath);
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    // The limit keeps a side file of 1 MiB or more from being loaded into memory; such a file
    // simply counts as different.
    bool small = GetFileSizeEx(file, &size) && size.QuadPart < (1 << 20);
    CloseHandle(file);
    if (!small) return false;
    std::vector<char> image;
    // The file is opened again here, and a size that has changed since the first look makes this
    // fail.
    if (!ReadExactly(path.c_str(), static_cast<size_t>(size.QuadPart), &image, nullptr)) return false;
    std::string strings[AcctInfoStringCount];
    if (!DecodeAcctInfoImage(image.data(), image.size(), strings)) return false;
    for (int i = 0; i < AcctInfoStringCount; ++i)
        if (strings[i] != texts.strings[i]) return false;
    return true;
}
}  // namespace

bool AccountFilesMatchLedger(const char* accountPath, const Account& account) {
    // The side file is not opened when the account file already differs.
    return AccountFileMatches(accountPath, account) && SideFileMatches(accountPath, account.info);
}
