#pragma once
// The descriptions of the open account for completion while typing: for a
// typed beginning (letter case ignored), the most recent description that
// starts with it, with that transaction's amounts.
//
// Built from the list when the account opens (in list order, so the later of
// two transactions counts as the more recent) and told of every committed
// record, which then counts as the most recent.  A lookup is a scan of the
// few descriptions noted since the last rebuild, then a binary search and a
// range-maximum query over the sorted rest, so it stays fast at any size.
#include <cstdint>
#include <string>
#include <vector>

#include "core/register.h"

struct DescriptionEntry {
    std::string key;   // lower case, for matching
    std::string text;  // as typed
    double payment = 0.0;
    double deposit = 0.0;
    uint64_t stamp = 0;  // higher is more recent
};

class DescriptionIndex {
public:
    void Rebuild(const TransNode* head);
    void Clear();
    // A committed record: its description, if any, becomes the most recent.
    void Note(const TransRecord& record);
    // The most recent entry whose key starts with typed (case ignored), or null
    // for an empty text or no match.  Valid until the index next changes.
    const DescriptionEntry* Complete(const std::string& typed) const;
    size_t Size() const { return sorted_.size() + recent_.size(); }

private:
    void MergeRecent();
    void BuildTree();
    size_t BestInRange(size_t first, size_t last) const;  // [first, last), not empty

    std::vector<DescriptionEntry> sorted_;  // by key, one entry per key
    std::vector<uint32_t> tree_;            // range maximum of stamps over sorted_
    size_t leaves_ = 0;
    std::vector<DescriptionEntry> recent_;  // noted since the last merge, oldest first
    uint64_t nextStamp_ = 1;
};

// Lower case of the ASCII letters, as the index matches.
std::string DescriptionKey(const char* text);

extern DescriptionIndex g_Descriptions;
