/*
 * Builds a suggested file name from an account name by replacing refused characters, trimming,
 * shortening and adding the extension.
 */
#include "interchange/export_file_name.h"

#include "interchange/import_values.h"

namespace {
constexpr size_t MaxNameLength = 64;

bool IsReservedDeviceName(const std::string& name) {
    std::string base = Lowercase(name.substr(0, name.find('.')));
    for (const char* device : {"con", "prn", "aux", "nul"})
        if (base == device) return true;
    return base.size() == 4 && (base.compare(0, 3, "com") == 0 || base.compare(0, 3, "lpt") == 0) &&
           base[3] >= '1' && base[3] <= '9';
}
}  // namespace

std::string SafeExportName(const std::string& accountName, const std::string& extension) {
    std::string name;
    for (char c : accountName) {
        unsigned char u = static_cast<unsigned char>(c);
        bool refused = u < 32 || u == 127 || std::string("\\/:*?\"<>|").find(c) != std::string::npos;
        name += refused ? '_' : c;
    }
    name = Trimmed(name);
    // Shortening comes before the trailing dots and spaces are dropped, because the cut itself can
    // leave one at the end.
    if (name.size() > MaxNameLength) name.resize(MaxNameLength);
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    if (name.empty() || name.find_first_not_of('_') == std::string::npos) name = "Account";
    if (IsReservedDeviceName(name)) name += "_";
    return name + extension;
}
