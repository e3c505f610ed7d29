/*
 * Names the temporary so that it differs from its target even when that ends in "~".
 */
#include "storage/replace_file.h"

std::string TemporaryPathFor(const std::string& target) {
    std::string temp = target;
    if (temp.empty()) return "~";
    temp.back() = temp.back() == '~' ? '_' : '~';
    return temp;
}
