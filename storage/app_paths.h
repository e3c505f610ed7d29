#pragma once
// The fixed paths of the run.  Every buffer is zero-filled before a path is
// copied in; a path that does not fit is refused, never cut.
#include <cstddef>
#include <string>

constexpr size_t PathBufferSize = 772;
constexpr int KnownAccountCount = 3;

extern std::string BaseFolderPath;                             // the executable's folder and "\"
extern std::string DataFolderPath;                             // ... "CKdata\"
extern std::string OptionsFolderPath;                          // ... "CKoptions\"
extern const char* const AccountFileNames[KnownAccountCount];  // "", "CHECK1.CKB", "SAMPLE.CKB"
extern char AccountPaths[KnownAccountCount][PathBufferSize];
extern char OptionsFilePath[PathBufferSize];

// Zero-fills dest and copies src when it fits (with its terminator); false otherwise.
bool CopyToBuffer(char* dest, size_t destSize, const char* src);
template <size_t N>
bool CopyToBuffer(char (&dest)[N], const char* src) {
    return CopyToBuffer(dest, N, src);
}
