/*
 * Groups the payments of a period by description and ranks the groups by amount. Descriptions are
 * stripped of dates and numbers and lowered to a key, so that repeated payments to one payee fall
 * together; the name shown comes from the first description met, with its capitals kept. Groups
 * beyond the limit are merged into a last one named Other, so the group amounts still add up to
 * the total.
 */
#include <algorithm>
#include <unordered_map>

#include "core/report_data.h"

const char* const NoDescriptionName = "(no description)";

namespace {
bool IsDigitChar(unsigned char c) { return c >= '0' && c <= '9'; }
// What dates and numbers are written with besides digits: 12/05/26, 1,234.50, #1001, 10:30.
bool IsNumberChar(unsigned char c) {
    return IsDigitChar(c) || c == '/' || c == '-' || c == '.' || c == ',' || c == ':' || c == '#';
}
bool IsSpace(unsigned char c) { return c == ' ' || c == '\t'; }
// These are cut from the two ends only, so a hyphen inside a word stays.
bool IsEdgeJunk(unsigned char c) {
    return IsSpace(c) || c == '-' || c == '/' || c == '.' || c == ',' || c == ':' || c == '#' || c == '*';
}

// Windows-1252 letters to lower case (ASCII, and the accented capitals
// 0xC0-0xDE except the multiplication sign; Š Œ Ž Ÿ).
unsigned char Lower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
    if (c == 0x9F) return 0xFF;
    return c;
}

// Drops runs with digits, squeezes spaces and trims the ends: "CARD #1001  Shop 12/05" becomes
// "CARD Shop". The text must be zero-terminated and not null.
std::string Stripped(const char* text, bool lower) {
    std::string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    bool pendingSpace = false;
    while (*p) {
        if (IsNumberChar(*p)) {
            // A run of number characters with a digit in it goes; one without stays.
            const unsigned char* end = p;
            bool digit = false;
            while (*end && IsNumberChar(*end)) digit |= IsDigitChar(*end++);
            if (digit) {
                // The dropped run leaves a space, so its neighbours do not join: "A12B" becomes "A
                // B".
                pendingSpace = true;
                p = end;
                continue;
            }
        }
        if (IsSpace(*p)) {
            pendingSpace = true;
            ++p;
            continue;
        }
        // A space is written only once a further character follows, which avoids leading, doubled
        // and trailing ones.
        if (pendingSpace && !out.empty()) out += ' ';
        pendingSpace = false;
        out += static_cast<char>(lower ? Lower(*p) : *p);
        ++p;
    }
    // Marks can be left over once the digits are gone: "Shop *12" has become "Shop *" and ends as
    // "Shop".
    size_t begin = 0, end = out.size();
    while (begin < end && IsEdgeJunk(static_cast<unsigned char>(out[begin]))) ++begin;
    while (end > begin && IsEdgeJunk(static_cast<unsigned char>(out[end - 1]))) --end;
    return out.substr(begin, end - begin);
}
}  // namespace

std::string SpendingGroupKey(const char* description) { return Stripped(description, true); }

std::string SpendingGroupName(const char* description) {
    std::string name = Stripped(description, false);
    // Descriptions made of numbers alone share the empty key, and so one group, which needs a name
    // to show.
    return name.empty() ? NoDescriptionName : name;
}

Spending WhereMoneyWent(const std::vector<ReportEntry>& entries, ReportPeriod period, int maxGroups) {
    struct Group {
        const char* firstDescription;
        int64_t cents;
        int count;
    };
    std::unordered_map<std::string, Group> groups;
    Spending result;
    for (const ReportEntry& e : entries) {
        if (e.paymentCents <= 0 || e.day == NoDay || e.day < period.first || e.day > period.last) continue;
        // try_emplace leaves an existing group as it is, so the first description met stays. The
        // group holds the pointer, not a copy of the text.
        auto found = groups.try_emplace(SpendingGroupKey(e.description), Group{e.description, 0, 0}).first;
        found->second.cents += e.paymentCents;
        ++found->second.count;
        result.totalCents += e.paymentCents;
    }
    std::vector<std::pair<const std::string*, const Group*>> order;
    order.reserve(groups.size());
    // These point into the map, which must not change from here on.
    for (const auto& g : groups) order.emplace_back(&g.first, &g.second);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        // Equal amounts are ordered by key, as the map's own order is not predictable.
        if (a.second->cents != b.second->cents) return a.second->cents > b.second->cents;
        return *a.first < *b.first;
    });
    maxGroups = std::max(maxGroups, 1);
    // When not all fit, one place is kept for Other: with a limit of 5 and 8 groups, 4 are shown
    // and 4 merged.
    const size_t shown =
        order.size() <= static_cast<size_t>(maxGroups) ? order.size() : static_cast<size_t>(maxGroups - 1);
    auto share = [&](int64_t cents) {
        // Tenths of a percent, rounded to nearest by way of half tenths: 2 of 3 cents gives 4000 /
        // 3 = 1333, then 1334 / 2 = 667. Shares are rounded separately, so their sum may miss 1000
        // slightly.
        return result.totalCents ? static_cast<int>((cents * 2000 / result.totalCents + 1) / 2) : 0;
    };
    for (size_t i = 0; i < shown; ++i) {
        SpendingGroup g;
        g.name = SpendingGroupName(order[i].second->firstDescription);
        g.cents = order[i].second->cents;
        g.count = order[i].second->count;
        g.shareTenths = share(g.cents);
        result.groups.push_back(g);
    }
    if (shown < order.size()) {
        SpendingGroup other;
        other.name = "Other";
        other.other = true;
        for (size_t i = shown; i < order.size(); ++i) {
            other.cents += order[i].second->cents;
            other.count += order[i].second->count;
        }
        other.shareTenths = share(other.cents);
        result.groups.push_back(other);
    }
    return result;
}
