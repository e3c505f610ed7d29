#include "core/description_index.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

DescriptionIndex g_Descriptions;

namespace {
// Beyond this many noted descriptions the scan would cost more than a merge.
constexpr size_t RecentLimit = 256;

bool StartsWith(const std::string& key, const std::string& prefix) {
    return key.size() >= prefix.size() && key.compare(0, prefix.size(), prefix) == 0;
}

std::string DescriptionOf(const TransRecord& record) {
    return std::string(record.description, strnlen(record.description, sizeof record.description));
}
}  // namespace

std::string DescriptionKey(const char* text) {
    std::string key = text ? text : "";
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

void DescriptionIndex::Clear() {
    sorted_.clear();
    tree_.clear();
    leaves_ = 0;
    recent_.clear();
    nextStamp_ = 1;
}

void DescriptionIndex::Rebuild(const TransNode* head) {
    Clear();
    for (const TransNode* node = head; node; node = node->next) {
        std::string text = DescriptionOf(node->record);
        if (text.empty()) continue;
        DescriptionEntry entry;
        entry.key = DescriptionKey(text.c_str());
        entry.text = std::move(text);
        entry.payment = node->record.payment;
        entry.deposit = node->record.deposit;
        entry.stamp = nextStamp_++;
        recent_.push_back(std::move(entry));
    }
    MergeRecent();
}

void DescriptionIndex::Note(const TransRecord& record) {
    std::string text = DescriptionOf(record);
    if (text.empty()) return;
    DescriptionEntry entry;
    entry.key = DescriptionKey(text.c_str());
    entry.text = std::move(text);
    entry.payment = record.payment;
    entry.deposit = record.deposit;
    entry.stamp = nextStamp_++;
    recent_.push_back(std::move(entry));
    if (recent_.size() > RecentLimit) MergeRecent();
}

void DescriptionIndex::MergeRecent() {
    // One entry per key, the most recent; recent_ is oldest first.
    std::unordered_map<std::string, size_t> position;
    position.reserve(sorted_.size() + recent_.size());
    std::vector<DescriptionEntry> merged;
    merged.reserve(sorted_.size() + recent_.size());
    for (auto* source : {&sorted_, &recent_}) {
        for (DescriptionEntry& entry : *source) {
            auto found = position.find(entry.key);
            if (found == position.end()) {
                position.emplace(entry.key, merged.size());
                merged.push_back(std::move(entry));
            } else if (entry.stamp > merged[found->second].stamp) {
                merged[found->second] = std::move(entry);
            }
        }
    }
    std::sort(merged.begin(), merged.end(),
              [](const DescriptionEntry& a, const DescriptionEntry& b) { return a.key < b.key; });
    sorted_ = std::move(merged);
    recent_.clear();
    BuildTree();
}

void DescriptionIndex::BuildTree() {
    leaves_ = 1;
    while (leaves_ < sorted_.size()) leaves_ *= 2;
    // Leaves hold indexes into sorted_; an inner node the index of its subtree's best.
    tree_.assign(2 * leaves_, UINT32_MAX);
    for (size_t i = 0; i < sorted_.size(); ++i) tree_[leaves_ + i] = static_cast<uint32_t>(i);
    for (size_t node = leaves_ - 1; node >= 1; --node) {
        uint32_t left = tree_[2 * node], right = tree_[2 * node + 1];
        if (right == UINT32_MAX || (left != UINT32_MAX && sorted_[left].stamp > sorted_[right].stamp))
            tree_[node] = left;
        else tree_[node] = right;
    }
}

size_t DescriptionIndex::BestInRange(size_t first, size_t last) const {
    uint32_t best = UINT32_MAX;
    auto consider = [&](uint32_t candidate) {
        if (candidate != UINT32_MAX && (best == UINT32_MAX || sorted_[candidate].stamp > sorted_[best].stamp))
            best = candidate;
    };
    for (size_t lo = first + leaves_, hi = last + leaves_; lo < hi; lo /= 2, hi /= 2) {
        if (lo & 1) consider(tree_[lo++]);
        if (hi & 1) consider(tree_[--hi]);
    }
    return best;
}

const DescriptionEntry* DescriptionIndex::Complete(const std::string& typed) const {
    if (typed.empty()) return nullptr;
    std::string prefix = DescriptionKey(typed.c_str());
    // Anything noted since the merge is newer than everything sorted.
    for (auto entry = recent_.rbegin(); entry != recent_.rend(); ++entry)
        if (StartsWith(entry->key, prefix)) return &*entry;
    auto first = std::lower_bound(sorted_.begin(), sorted_.end(), prefix,
                                  [](const DescriptionEntry& e, const std::string& p) { return e.key < p; });
    auto last = first;
    // The keys with this prefix form one run; find its end by binary search too.
    std::string after = prefix;
    while (!after.empty() && static_cast<unsigned char>(after.back()) == 0xFF) after.pop_back();
    if (after.empty()) {
        last = sorted_.end();
    } else {
        after.back() = static_cast<char>(static_cast<unsigned char>(after.back()) + 1);
        last = std::lower_bound(first, sorted_.end(), after,
                                [](const DescriptionEntry& e, const std::string& p) { return e.key < p; });
    }
    if (first == last) return nullptr;
    size_t best =
        BestInRange(static_cast<size_t>(first - sorted_.begin()), static_cast<size_t>(last - sorted_.begin()));
    return best == UINT32_MAX ? nullptr : &sorted_[best];
}
