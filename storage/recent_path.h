#pragma once
// The options file keeps the most recently used account's path in a field
// of single-byte text (read back by its file name, in the current data
// folder); the program's paths are UTF-8 and may not fit that text.
#include <string>

// What to store for the account path (UTF-8): the path itself when it is
// plain ASCII; otherwise its part below the program's folder, or else its
// short (8.3) form, when that is; otherwise the path as it is, which this
// program reads back unchanged.
std::string StoredRecentPath(const std::string& path, const std::string& baseFolder, const std::string& shortForm);
