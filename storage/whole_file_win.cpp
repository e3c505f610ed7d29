/*
 * Loads a file into a string or byte vector through one shared template. The buffer gets its full
 * size first and is then filled in chunks. Nothing here seeks, so a handle given to ReadAllOf must
 * stand at the start of the file.
 */
#include "storage/whole_file_win.h"

#include <algorithm>

#include "win_base/wide_path.h"

namespace {
constexpr size_t ReadChunk = 64u << 20;

template <class Bytes>
DWORD ReadInto(HANDLE file, Bytes& bytes, uint64_t largest) {
    bytes.clear();
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file, &size)) return GetLastError();
    // Checked before the resize, so an oversized file costs no memory.
    if (static_cast<uint64_t>(size.QuadPart) > largest) return ERROR_FILE_TOO_LARGE;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    size_t done = 0;
    // A 150 MiB file takes reads of 64, 64 and 22 MiB; an empty one skips the loop and succeeds.
    while (done < bytes.size()) {
        DWORD want = static_cast<DWORD>(std::min(bytes.size() - done, ReadChunk)), got = 0;
        if (!ReadFile(file, reinterpret_cast<char*>(&bytes[0]) + done, want, &got, nullptr)) {
            DWORD error = GetLastError();
            bytes.clear();
            return error == ERROR_SUCCESS ? ERROR_READ_FAULT : error;
        }
        // ReadFile also succeeds at the end of the file, so only the count shows a short read.
        if (got != want) {
            bytes.clear();
            return ERROR_READ_FAULT;
        }
        done += got;
    }
    return 0;
}
}  // namespace

DWORD ReadAllOf(HANDLE file, std::string& bytes, uint64_t largest) { return ReadInto(file, bytes, largest); }
DWORD ReadAllOf(HANDLE file, std::vector<unsigned char>& bytes, uint64_t largest) {
    return ReadInto(file, bytes, largest);
}

DWORD ReadWholeFile(const std::string& path, std::string& bytes, uint64_t largest) {
    bytes.clear();
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD error = ReadAllOf(file, bytes, largest);
    CloseHandle(file);
    return error;
}
