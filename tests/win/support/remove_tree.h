#pragma once
// Test clean-up: a folder and everything in it.
#include <string>

// folder without a trailing "\"; read-only files and subfolders included.
void RemoveTree(const std::string& folder);
