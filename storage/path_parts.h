#pragma once
// The parts of a Windows path ("\" between folders), as messages and names need them.
#include <string>

// After the last "\"; the whole path when it has none.
std::string FileNameOf(const std::string& path);
// Before the last "\" (without it); the whole path when it has none.
std::string FolderOf(const std::string& path);
