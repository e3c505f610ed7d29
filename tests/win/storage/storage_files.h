#pragma once
// Files for the storage tests: a private folder per test and raw bytes written
// and read without the code under test.
#include <windows.h>

#include <cstring>
#include <string>
#include <thread>

#include "core/register.h"
#include "core/trans_record.h"
#include "storage/account_data.h"
#include "storage/account_file.h"
#include "storage/app_paths.h"
#include "win/support/remove_tree.h"
#include "win_base/wide_path.h"
#include "register_view/load_account.h"
#include "win/support/test_window.h"

// Loads path as the open account, the way opening an account does.
inline bool OpenAsCurrentAccount(const std::string& path) {
    TestLedger().ClearRegister();
    CopyToBuffer(TestAccount().path, path.c_str());
    bool ok = LoadAccountFile(path.c_str(), TestAccount());
    TestLedger().accountOpen = ok;
    return ok;
}

class TempFolder {
public:
    TempFolder() {
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        static int serial = 0;
        path_ = std::string(base) + "tillory_storage_" + std::to_string(GetCurrentProcessId()) + "_" +
                std::to_string(serial++) + "\\";
        // Wine gives process ids again in later runs: a folder of an earlier
        // run by this name would otherwise lend this test its files.
        Remove();
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~TempFolder() { Remove(); }
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }
    // Removes the folder and everything in it (read-only files and the
    // folders saves make, such as Backup, included).
    void Remove() { RemoveTree(path_.substr(0, path_.size() - 1)); }
    // Names of the files in the folder, sorted, joined by spaces.
    std::string Listing() const {
        std::string names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((path_ + "*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            std::string name = found.cFileName;
            if (name != "." && name != "..") names += (names.empty() ? "" : " ") + name;
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return names;
    }

private:
    std::string path_;
};

// Paths in UTF-8, of any length, as the program keeps them.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE h = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    DWORD written = 0;
    if (!bytes.empty()) WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

inline bool Exists(const std::string& path) {
    return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline bool MakeFolder(const std::string& path) { return CreateDirectoryW(WidePath(path).c_str(), nullptr) != 0; }

inline std::string ReadBytes(const std::string& path) {
    HANDLE h =
        CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    DWORD size = GetFileSize(h, nullptr);
    std::string bytes(size, '\0');
    DWORD got = 0;
    if (size) ReadFile(h, &bytes[0], size, &got, nullptr);
    CloseHandle(h);
    bytes.resize(got);
    return bytes;
}

inline std::string Le32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
    return s;
}

// A header and records as the tests lay them out byte by byte.
inline std::string HeaderBytes(const char* name, unsigned char marker = 0xFE) {
    std::string h(128, '\0');
    h[0] = static_cast<char>(marker);
    std::memcpy(&h[2], name, std::strlen(name));
    double balance = 1234.56;
    std::memcpy(&h[91], &balance, 8);
    std::memcpy(&h[99], "20240101", 8);
    h[108] = static_cast<char>(0xE8);  // 2024
    h[109] = 0x07;
    h[110] = 1;
    return h;
}

inline std::string RecordBytes(int i) {
    std::string r(128, '\0');
    char key[9];
    // 28 days a month, 12 months a year from 2024: in date order for any i.
    uint16_t year = static_cast<uint16_t>(2024 + i / 336);
    std::snprintf(key, sizeof key, "%04d%02d%02d", year % 10000, 1 + (i / 28) % 12, 1 + i % 28);
    std::memcpy(&r[2], key, 8);
    std::memcpy(&r[11], &year, 2);
    uint16_t day = static_cast<uint16_t>(1 + ((i / 28) % 12) * 28 + i % 28);
    std::memcpy(&r[13], &day, 2);
    std::string description = "Transaction " + std::to_string(i);
    std::memcpy(&r[22], description.data(), description.size());
    double payment = i * 0.25;
    std::memcpy(&r[112], &payment, 8);
    return r;
}

inline std::string AccountBytes(const char* name, int records) {
    std::string bytes = HeaderBytes(name);
    for (int i = 0; i < records; ++i) bytes += RecordBytes(i);
    return bytes;
}

// The register's records as file bytes, in list order.
inline std::string RegisterBytes() {
    std::string bytes;
    for (TransNode* n = TestLedger().head; n; n = n->next)
        bytes.append(reinterpret_cast<const char*>(&n->record), sizeof n->record);
    return bytes;
}

// Holds the file without sharing, as a scanner or a sync tool does, for the
// given time on a thread of its own.
class FileHolder {
public:
    FileHolder(const std::string& path, DWORD milliseconds) {
        handle_ = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle_ != INVALID_HANDLE_VALUE)
            thread_ = std::thread([this, milliseconds] {
                Sleep(milliseconds);
                CloseHandle(handle_);
            });
    }
    ~FileHolder() {
        if (thread_.joinable()) thread_.join();
    }
    bool Holds() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
    std::thread thread_;
};
