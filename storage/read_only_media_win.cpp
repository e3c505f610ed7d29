/*
 * Holds the program-wide read-only flag and finds out whether it should be set.
 * DetectReadOnlyMedia tries the options file and then one account file, and the first clear answer
 * decides. It returns its finding without setting the flag, so the caller has to pass it to
 * SetReadOnlyMedia.
 */
#include "storage/read_only_media.h"

#include <windows.h>

#include "storage/folder_files_win.h"
#include "storage/log.h"
#include "win_base/message_box.h"
#include "win_base/wide_path.h"

const char* const ReadOnlyMediaText =
    "This account is on read-only media (a write-protected stick or a folder you cannot write to).\n"
    "You can view, find, print and export, but nothing can be saved.";
const char* const ReadOnlyMediaCaption = "Read-Only Media";

namespace {
bool g_readOnly = false;

// Unknown means the file gives no evidence either way, so the next one is tried.
enum class WriteProbe { Writable, Refused, Unknown };

// Opens an existing file for writing and closes it again: no byte changes.
WriteProbe ProbeWriteAccess(const std::string& path) {
    DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    // A missing file says nothing; a read-only file says nothing about the medium.
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return WriteProbe::Unknown;
    // OPEN_EXISTING neither creates nor truncates, and full sharing lets the probe succeed beside
    // other programs that allow writing.
    HANDLE file =
        CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return WriteProbe::Writable;
    }
    DWORD error = GetLastError();
    // Only these two errors speak of the medium or the folder's rights; a sharing violation, for
    // one, would pass with time.
    if (error == ERROR_WRITE_PROTECT || error == ERROR_ACCESS_DENIED) return WriteProbe::Refused;
    return WriteProbe::Unknown;  // held open by another program, say
}

// The first account file of the data folder that is not read-only, if any.
std::string SomeAccountFile(const std::string& dataFolder) {
    // Name and folder are joined as they are, so dataFolder must end with a separator.
    for (const std::string& name : FileNamesIn(dataFolder)) {
        DWORD attributes = GetFileAttributesW(WidePath(dataFolder + name).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_READONLY))
            return dataFolder + name;
    }
    return {};
}
}  // namespace

bool OnReadOnlyMedia() { return g_readOnly; }
void SetReadOnlyMedia(bool readOnly) { g_readOnly = readOnly; }

bool DetectReadOnlyMedia(const std::string& dataFolder, const std::string& optionsFile) {
    // The options file comes first; an empty path means that no account file was found.
    for (const std::string& path : {optionsFile, SomeAccountFile(dataFolder)}) {
        if (path.empty()) continue;
        WriteProbe probe = ProbeWriteAccess(path);
        if (probe == WriteProbe::Writable) return false;
        if (probe == WriteProbe::Refused) {
            LogMessage("Read-only media: %s refuses write access", path.c_str());
            return true;
        }
    }
    // Without evidence the medium counts as writable, as with empty folders at a first start.
    return false;
}

bool RefusedOnReadOnlyMedia() {
    if (!g_readOnly) return false;
    ShowInfo(ReadOnlyMediaText, ReadOnlyMediaCaption);
    return true;
}
