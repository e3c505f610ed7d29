/*
 * Builds the text about transactions kept out of the register. The reasons of the records are
 * reduced to one kind, which picks the noun, and then the first few are listed by date and
 * description. Stored fields are read with a length limit, because a full field may have no ending
 * zero.
 */
#include "storage/set_aside_message.h"

#include <cstring>

#include "storage/account_image.h"

namespace {
constexpr size_t ListedAtMost = 5;

// The stored date as its digits, whatever they are; a byte that is no
// printable character shows as "?".
std::string StoredDate(const TransRecord& r) {
    size_t length = strnlen(r.dateKey, 8);
    if (length == 0) return "(no date)";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(r.dateKey[i]);
        text += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return text;
}

std::string StoredDescription(const TransRecord& r) {
    std::string text(r.description, strnlen(r.description, 40));
    // Control characters become spaces, so a stored line break cannot split an entry; bytes from
    // 0x80 up stay.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}
}  // namespace

std::string SetAsideMessage(const std::vector<TransRecord>& setAside) {
    if (setAside.empty()) return std::string();
    // A flag stays true only while every record has that reason: two bad dates give "dates", but a
    // date and an amount clear both flags and give "entries".
    bool dates = true, amounts = true;
    for (const TransRecord& r : setAside) {
        SetAsideReason reason = WhyNotShown(r);
        dates = dates && reason == SetAsideReason::Date;
        amounts = amounts && reason == SetAsideReason::Amount;
    }
    bool one = setAside.size() == 1;
    const char* kind = dates     ? (one ? "a date" : "dates")
                       : amounts ? (one ? "an amount" : "amounts")
                                 : (one ? "an entry" : "entries");
    std::string text =
        std::to_string(setAside.size()) + (one ? " transaction has " : " transactions have ") + kind +
        " Tillory cannot show; " + (one ? "it is" : "they are") +
        " kept unchanged at the start of the account file, outside the register and its balances.\n";
    for (size_t i = 0; i < setAside.size() && i < ListedAtMost; ++i)
        text += "\n    " + StoredDate(setAside[i]) + "  " + StoredDescription(setAside[i]);
    // With 7 records, five are listed and this adds "and 2 more".
    if (setAside.size() > ListedAtMost)
        text += "\n    and " + std::to_string(setAside.size() - ListedAtMost) + " more";
    return text;
}
