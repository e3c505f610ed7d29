/*
 * Tells whether an export is aimed at the program's own folders, and writes it when the caller
 * goes ahead. Both the target and the folder are brought to one canonical spelling, so that a
 * plain prefix comparison is enough. WriteExportFile does not make this check itself; callers ask
 * IsInsideProgramFolders first.
 */
#include "shell/export_target.h"

#include <windows.h>

#include "storage/app_paths.h"
#include "storage/replace_file_win.h"

const char* const ExportInsideProgramFoldersText =
    "Tillory keeps its accounts and options in the folders CKdata and CKoptions.\n"
    "Exported data cannot be written there. Choose a file in another folder.";

namespace {
// The full, long, upper-case form of a path; the file itself need not exist,
// so the long form is taken of the deepest folder that does.
std::string Canonical(const std::string& path) {
    char full[MAX_PATH * 2] = {};
    // Resolves "..", "." and relative names. If that fails or does not fit, the path is used as
    // given.
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    std::string result = length && length < sizeof full ? std::string(full, length) : path;
    std::string head = result, tail;
    // Cuts one part at a time from the end until Windows knows the rest. If only "C:\LONGNA~1"
    // exists, "C:\LONGNA~1\new\a.csv" fails twice, then its long form gets "\new\a.csv" put back.
    while (!head.empty()) {
        char longer[MAX_PATH * 2] = {};
        DWORD got = GetLongPathNameA(head.c_str(), longer, sizeof longer);
        if (got && got < sizeof longer) {
            result = std::string(longer, got) + tail;
            break;
        }
        size_t slash = head.find_last_of("\\/");
        if (slash == std::string::npos) break;
        tail = head.substr(slash) + tail;
        head.resize(slash);
    }
    for (char& c : result)
        if (c == '/') c = '\\';
    CharUpperBuffA(&result[0], static_cast<DWORD>(result.size()));
    return result;
}

bool StartsWithFolder(const std::string& path, const std::string& folder) {
    if (folder.empty()) return false;
    std::string prefix = Canonical(folder);
    if (prefix.empty()) return false;
    // The closing backslash stops a sibling from matching: "C:\T\CKDATA2\A.CSV" does not start
    // with "C:\T\CKDATA\".
    if (prefix.back() != '\\') prefix += '\\';
    std::string target = Canonical(path);
    // The second test catches the folder itself, named without a closing backslash.
    return target.compare(0, prefix.size(), prefix) == 0 || target + "\\" == prefix;
}
}  // namespace

bool IsInsideProgramFolders(const std::string& path) {
    return StartsWithFolder(path, DataFolderPath) || StartsWithFolder(path, OptionsFolderPath);
}

bool WriteExportFile(const std::string& path, const std::string& text) {
    ReplacingFile file;
    if (!file.Create(path, GENERIC_WRITE, 0)) return false;
    DWORD written = 0;
    // A short write counts as a failure too. Commit runs only once all bytes are in the temporary.
    if (!StorageWriteFile(file.Handle(), text.data(), static_cast<DWORD>(text.size()), &written) ||
        written != text.size()) {
        file.Abandon();
        return false;
    }
    return file.Commit();
}
