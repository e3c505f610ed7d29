/*
 * Splits a path at its last "\"; a "/" does not count, and a trailing "\" gives an empty name.
 */
#include "storage/path_parts.h"

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(0, slash);
}
