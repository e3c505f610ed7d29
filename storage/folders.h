#pragma once
// The folders beside the executable and the fixed paths built from them.
#include <string>

// The folder of the executable, from the path it was started by; the module's
// own file name stands in when that path holds no backslash.  No trailing "\".
std::string ExecutableFolder(const std::string& startPath, const std::string& modulePath);

// The first argument of a command line (quoted or up to the first blank).
std::string FirstArgument(const char* commandLine);

// Fills BaseFolderPath, DataFolderPath and OptionsFolderPath from the folder
// and AccountPaths and OptionsFilePath from those.  False, with every buffer
// left empty, when one of the paths would not fit its buffer.
bool SetUpPaths(const std::string& exeFolder);

// The longest executable folder whose paths still fit the fixed buffers.
size_t LongestUsableFolder();
