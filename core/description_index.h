#pragma once
// The descriptions of the open account for completion while typing: for a
// typed beginning (letter case ignored), the most recent description that
// starts with it, with that transaction's amounts.
//
// Built from the list (in list order, so the later of two transactions counts
// as the more recent) and told of every committed record, which then counts
// as the most recent.  A lookup is a scan of the few descriptions noted since
// the last merge, then a binary search and a range-maximum query over the
// sorted rest, so it stays fast at any size.
//
// Opening an account asks for a build later: the list is read at the first
// lookup, and the records noted meanwhile are kept to count as newer than all
// of it, so the answers are those of a build at once.  Code that is about to
// change the list in a way no Note tells (a record moved, records added, a
// field written and not committed) calls BuildBeforeListChange first.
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
    // Rebuild from *head as it stands at the first lookup (or the next
    // BuildBeforeListChange); head must outlive the index's use of it.
    void RebuildLater(const TransNode* const* head);
    void BuildBeforeListChange() const;
    bool BuildPending() const { return pendingHead_ != nullptr; }
    void Clear();
    // A committed record: its description, if any, becomes the most recent.
    void Note(const TransRecord& record);
    // The most recent entry whose key starts with typed (case ignored), or null
    // for an empty text or no match.  Valid until the next lookup or change.
    const DescriptionEntry* Complete(const std::string& typed) const;
    size_t Size() const;

private:
    // One description of the sorted part: its text in texts_, as typed.
    struct Slot {
        uint32_t textAt;
        uint32_t length;
        uint64_t stamp;
        double payment;
        double deposit;
    };
    void Build(const TransNode* head) const;
    void MergeRecent() const;
    void SortKeepingNewest(std::vector<Slot>& slots) const;
    void BuildTree() const;
    size_t BestInRange(size_t first, size_t last) const;  // [first, last), not empty
    size_t LowerBound(const std::string& key) const;
    void Answer(const Slot& slot) const;

    // Built on demand from a const lookup, hence mutable.
    mutable std::vector<char> texts_;
    mutable std::vector<Slot> sorted_;    // by folded key, one slot per key
    mutable std::vector<uint32_t> tree_;  // range maximum of stamps over sorted_
    mutable size_t leaves_ = 0;
    mutable std::vector<DescriptionEntry> recent_;  // noted since the last merge, oldest first
    mutable uint64_t nextStamp_ = 1;
    mutable const TransNode* const* pendingHead_ = nullptr;
    mutable DescriptionEntry answer_;
};

// Lower case of the ASCII letters, as the index matches.
std::string DescriptionKey(const char* text);
