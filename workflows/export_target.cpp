/*
 * Decides whether an export path lies in the data or options folder, and writes the export. Both
 * sides of the comparison are first brought to one canonical spelling, so different ways of
 * writing a path compare equal as plain text. Writing goes through ReplacingFile and is committed
 * only after the whole text is written.
 */
#include "workflows/export_target.h"

#include <windows.h>

#include "storage/app_paths.h"
#include "storage/replace_file_win.h"
#include "win_base/wide_path.h"

const char* const ExportInsideProgramFoldersText =
    "Tillory keeps its accounts and options in the folders CKdata and CKoptions.\n"
    "Exported data cannot be written there. Choose a file in another folder.";

namespace {
// The full, long, upper-case form of a path (UTF-16); the file itself need not exist,
// so the long form is taken of the deepest folder that does.
std::wstring Canonical(const std::string& path) {
    std::wstring wide = WideText(path);
    std::wstring result = wide;
    // The first call returns the size with the terminator, the second the length without it: 5 and
    // then 4 for "C:\a". If either fails, the path is used as given.
    DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed) {
        std::wstring full(needed, L'\0');
        DWORD length = GetFullPathNameW(wide.c_str(), needed, &full[0], nullptr);
        if (length && length < needed) result = full.substr(0, length);
    }
    std::wstring head = result, tail;
    // Moves trailing parts from head to tail until head exists. For "C:\PROGRA~1\new\x.csv"
    // without a folder "new", head ends as "C:\PROGRA~1", is expanded, and gets "\new\x.csv" back.
    while (!head.empty()) {
        std::wstring asked = WidePath(Utf8Text(head));
        DWORD size = GetLongPathNameW(asked.c_str(), nullptr, 0);
        std::wstring longer(size, L'\0');
        DWORD got = size ? GetLongPathNameW(asked.c_str(), &longer[0], size) : 0;
        if (got && got < size) {
            longer.resize(got);
            if (longer.compare(0, 4, L"\\\\?\\") == 0) longer.erase(0, 4);  // as the other side is compared
            result = longer + tail;
            break;
        }
        size_t slash = head.find_last_of(L"\\/");
        if (slash == std::wstring::npos) break;
        tail = head.substr(slash) + tail;
        head.resize(slash);
    }
    for (wchar_t& c : result)
        if (c == L'/') c = L'\\';
    if (!result.empty()) CharUpperBuffW(&result[0], static_cast<DWORD>(result.size()));
    return result;
}

bool StartsWithFolder(const std::string& path, const std::string& folder) {
    if (folder.empty()) return false;
    std::wstring prefix = Canonical(folder);
    if (prefix.empty()) return false;
    // The closing backslash keeps "C:\CKdata2" from matching "C:\CKdata"; the second test below
    // lets the folder itself match.
    if (prefix.back() != L'\\') prefix += L'\\';
    std::wstring target = Canonical(path);
    return target.compare(0, prefix.size(), prefix) == 0 || target + L"\\" == prefix;
}
}  // namespace

bool IsInsideProgramFolders(const std::string& path) {
    return StartsWithFolder(path, DataFolderPath) || StartsWithFolder(path, OptionsFolderPath);
}

bool WriteExportFile(const std::string& path, const std::string& text) {
    ReplacingFile file;
    if (!file.Create(path, GENERIC_WRITE, 0)) return false;
    DWORD written = 0;
    // A write that stops short counts as a failure, even when the call itself succeeds.
    if (!StorageWriteFile(file.Handle(), text.data(), static_cast<DWORD>(text.size()), &written) ||
        written != text.size()) {
        file.Abandon();
        return false;
    }
    return file.Commit();
}
