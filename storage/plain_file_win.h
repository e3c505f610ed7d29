#pragma once
// Whether a path names a file (not a folder) on disk right now.
#include <string>

bool IsPlainFile(const std::string& path);
