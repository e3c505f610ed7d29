/*
 * Picks the first form of an account path that is plain ASCII.
 */
#include "storage/recent_path.h"

namespace {
bool IsAscii(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
}  // namespace

std::string StoredRecentPath(const std::string& path, const std::string& baseFolder,
                             const std::string& shortForm) {
    if (IsAscii(path)) return path;
    // With the base "C:\Zoë\", the path "C:\Zoë\Data\a" is stored as "Data\a"; the base needs its
    // final separator, or the rest would begin with one.
    if (!baseFolder.empty() && path.compare(0, baseFolder.size(), baseFolder) == 0) {
        std::string below = path.substr(baseFolder.size());
        if (IsAscii(below)) return below;
    }
    if (!shortForm.empty() && IsAscii(shortForm)) return shortForm;
    return path;
}
