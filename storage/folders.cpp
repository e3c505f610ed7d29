/*
 * Works out where the program's files lie. FirstArgument cuts the program path out of a command
 * line, ExecutableFolder reduces a path to its folder, and SetUpPaths builds the shared path
 * variables from that folder. LongestUsableFolder gives the length limit that follows from the
 * same names and buffer size.
 */
#include "storage/folders.h"

#include <cstring>

#include "storage/app_paths.h"

std::string FirstArgument(const char* commandLine) {
    if (!commandLine) return {};
    const char* p = commandLine;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '"') {
        const char* end = std::strchr(p + 1, '"');
        // Without a closing quote the rest of the line is the argument.
        return end ? std::string(p + 1, end) : std::string(p + 1);
    }
    const char* end = p;
    while (*end && *end != ' ' && *end != '\t') ++end;
    return std::string(p, end);
}

std::string ExecutableFolder(const std::string& startPath, const std::string& modulePath) {
    const std::string& path = startPath.find('\\') != std::string::npos ? startPath : modulePath;
    size_t slash = path.rfind('\\');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash);
}

namespace {
const char* const DataFolderName = "CKdata";
const char* const OptionsFolderName = "CKoptions";
const char* const OptionsFileName = "Options.dta";

void ClearPaths() {
    BaseFolderPath.clear();
    DataFolderPath.clear();
    OptionsFolderPath.clear();
    for (auto& buffer : AccountPaths) std::memset(buffer, 0, sizeof buffer);
    std::memset(OptionsFilePath, 0, sizeof OptionsFilePath);
}
}  // namespace

bool SetUpPaths(const std::string& exeFolder) {
    std::string base = exeFolder + "\\";
    std::string data = base + DataFolderName + "\\";
    std::string options = base + OptionsFolderName + "\\";
    // All or nothing: a path that does not fit must not be cut into another path.
    bool fits = CopyToBuffer(OptionsFilePath, (options + OptionsFileName).c_str());
    // The first known name is empty, so AccountPaths[0] becomes the data folder itself.
    for (int i = 0; i < KnownAccountCount && fits; ++i)
        fits = CopyToBuffer(AccountPaths[i], (data + AccountFileNames[i]).c_str());
    // Some buffers may already be filled when a later path fails, so all are emptied again.
    if (!fits) {
        ClearPaths();
        return false;
    }
    BaseFolderPath = base;
    DataFolderPath = data;
    OptionsFolderPath = options;
    return true;
}

size_t LongestUsableFolder() {
    // The 2 stands for the backslashes before and after the folder name. "CKoptions" and
    // "Options.dta" give 9 + 2 + 11 = 22, the longest tail, so the limit is 772 - 1 - 22 = 749.
    size_t longestTail = std::strlen(OptionsFolderName) + 2 + std::strlen(OptionsFileName);
    for (int i = 0; i < KnownAccountCount; ++i) {
        size_t tail = std::strlen(DataFolderName) + 2 + std::strlen(AccountFileNames[i]);
        if (tail > longestTail) longestTail = tail;
    }
    return PathBufferSize - 1 - longestTail;
}
