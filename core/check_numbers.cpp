/*
 * Works out the text for stepping a check number up or down, from the highest number in the
 * transaction list and the text now shown.
 */
#include "core/check_numbers.h"

#include <cstdlib>

namespace {
constexpr int LargestNum = 9999;  // four characters

// The number shown as GetInput would read it: atoi of the first four characters.
int ShownNumber(const char* shown) {
    if (!shown) return 0;
    char first[5] = {};
    for (int i = 0; i < 4 && shown[i]; ++i) first[i] = shown[i];
    return std::atoi(first);
}

std::string NumText(int value) {
    if (value < 1 || value > LargestNum) return {};
    return std::to_string(value);
}
}  // namespace

int HighestCheckNumber(const TransNode* head) {
    int highest = 0;
    for (const TransNode* node = head; node; node = node->next)
        if (node->record.numberValue > highest) highest = node->record.numberValue;
    return highest;
}

std::string NumAfterPlus(int highestCheck, const char* shown) {
    int base = ShownNumber(shown);
    // With 105 highest and "200" shown the result is "201"; with "12" shown it is "106".
    if (highestCheck > base) base = highestCheck;
    return NumText(base + 1);
}

std::string NumAfterMinus(int highestCheck, const char* shown) {
    int base = ShownNumber(shown);
    // Blank or non-numeric text reads as 0, so with 105 highest this starts from 106 and gives
    // "105".
    if (base <= 0) base = highestCheck + 1;
    return NumText(base - 1);
}
