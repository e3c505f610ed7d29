/*
 * Defines the path globals of the run and the copy routine for fixed-size buffers.
 */
#include "storage/app_paths.h"

#include <cstring>

std::string BaseFolderPath;
std::string DataFolderPath;
std::string OptionsFolderPath;
const char* const AccountFileNames[KnownAccountCount] = {"", "CHECK1.CKB", "SAMPLE.CKB"};
char AccountPaths[KnownAccountCount][PathBufferSize];
char OptionsFilePath[PathBufferSize];

bool CopyToBuffer(char* dest, size_t destSize, const char* src) {
    std::memset(dest, 0, destSize);
    size_t len = std::strlen(src);
    // The terminator needs a byte too, so a 772-byte buffer takes at most 771 characters.
    if (len >= destSize) return false;
    std::memcpy(dest, src, len);
    return true;
}
