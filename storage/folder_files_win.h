#pragma once
// The names of the files (not folders) in a folder that match a pattern;
// the account files ("*.CKB") unless told otherwise.
#include <string>
#include <vector>

// folder ends in a backslash; an unreadable or missing folder has no files.
std::vector<std::string> FileNamesIn(const std::string& folder, const char* pattern = "*.CKB");
