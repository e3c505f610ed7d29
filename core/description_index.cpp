#include "core/description_index.h"

#include <algorithm>
#include <cstring>

namespace {
// Beyond this many noted descriptions the scan would cost more than a merge.
constexpr size_t RecentLimit = 256;

unsigned char Folded(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

bool StartsWith(const std::string& key, const std::string& prefix) {
    return key.size() >= prefix.size() && key.compare(0, prefix.size(), prefix) == 0;
}

size_t DescriptionLength(const TransRecord& record) {
    return strnlen(record.description, sizeof record.description);
}

// Eight folded bytes of a text from depth on, the first in the highest byte
// and zeros past its end: comparing these compares the keys byte by byte, a
// shorter key first (descriptions hold no zero bytes).
uint64_t Chunk(const char* text, size_t length, size_t depth) {
    uint64_t chunk = 0;
    for (size_t i = 0; i < 8; ++i) {
        size_t at = depth + i;
        chunk = (chunk << 8) | (at < length ? Folded(text[at]) : 0u);
    }
    return chunk;
}

struct Item {
    uint64_t chunk;
    uint32_t slot;
};
}  // namespace

std::string DescriptionKey(const char* text) {
    std::string key = text ? text : "";
    for (char& c : key) c = static_cast<char>(Folded(c));
    return key;
}

void DescriptionIndex::Clear() {
    texts_.clear();
    sorted_.clear();
    tree_.clear();
    leaves_ = 0;
    recent_.clear();
    nextStamp_ = 1;
    pendingHead_ = nullptr;
}

void DescriptionIndex::Rebuild(const TransNode* head) {
    Clear();
    Build(head);
}

void DescriptionIndex::RebuildLater(const TransNode* const* head) {
    Clear();
    pendingHead_ = head;
}

void DescriptionIndex::BuildBeforeListChange() const {
    if (!pendingHead_) return;
    const TransNode* head = *pendingHead_;
    pendingHead_ = nullptr;
    // The records noted while the build waited are newer than the whole list.
    std::vector<DescriptionEntry> noted = std::move(recent_);
    recent_.clear();
    Build(head);
    for (DescriptionEntry& entry : noted) {
        entry.stamp = nextStamp_++;
        recent_.push_back(std::move(entry));
        if (recent_.size() > RecentLimit) MergeRecent();
    }
}

void DescriptionIndex::Build(const TransNode* head) const {
    std::vector<Slot> slots;
    for (const TransNode* node = head; node; node = node->next) {
        size_t length = DescriptionLength(node->record);
        if (length == 0) continue;
        Slot slot{static_cast<uint32_t>(texts_.size()), static_cast<uint32_t>(length), nextStamp_++,
                  node->record.payment, node->record.deposit};
        texts_.insert(texts_.end(), node->record.description, node->record.description + length);
        slots.push_back(slot);
    }
    SortKeepingNewest(slots);
}

void DescriptionIndex::Note(const TransRecord& record) {
    size_t length = DescriptionLength(record);
    if (length == 0) return;
    DescriptionEntry entry;
    entry.text.assign(record.description, length);
    entry.key = DescriptionKey(entry.text.c_str());
    entry.payment = record.payment;
    entry.deposit = record.deposit;
    recent_.push_back(std::move(entry));
    if (pendingHead_) return;  // stamped when the build is done
    recent_.back().stamp = nextStamp_++;
    if (recent_.size() > RecentLimit) MergeRecent();
}

void DescriptionIndex::MergeRecent() const {
    std::vector<Slot> slots = std::move(sorted_);
    for (const DescriptionEntry& entry : recent_) {
        slots.push_back({static_cast<uint32_t>(texts_.size()), static_cast<uint32_t>(entry.text.size()),
                         entry.stamp, entry.payment, entry.deposit});
        texts_.insert(texts_.end(), entry.text.begin(), entry.text.end());
    }
    recent_.clear();
    SortKeepingNewest(slots);
}

// Sorts by folded key eight bytes at a time (sorting plain integers, then
// each run of equal ones on the next eight bytes), keeping of every key only
// its most recent slot.
void DescriptionIndex::SortKeepingNewest(std::vector<Slot>& slots) const {
    std::vector<Item> items(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) items[i].slot = static_cast<uint32_t>(i);
    std::vector<Slot> result;
    result.reserve(slots.size());
    struct Run {
        size_t begin, end, depth;
    };
    std::vector<Run> runs;
    if (!items.empty()) runs.push_back({0, items.size(), 0});
    // Runs are taken last in, first out and pushed in reverse, so the slots
    // come out in key order.
    while (!runs.empty()) {
        Run run = runs.back();
        runs.pop_back();
        bool anyLonger = false;
        for (size_t i = run.begin; i < run.end; ++i) {
            const Slot& slot = slots[items[i].slot];
            items[i].chunk = Chunk(texts_.data() + slot.textAt, slot.length, run.depth);
            anyLonger = anyLonger || slot.length > run.depth;
        }
        if (!anyLonger || run.end - run.begin == 1) {
            // One key: its most recent slot.
            size_t best = run.begin;
            for (size_t i = run.begin + 1; i < run.end; ++i)
                if (slots[items[i].slot].stamp > slots[items[best].slot].stamp) best = i;
            result.push_back(slots[items[best].slot]);
            continue;
        }
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(run.begin),
                  items.begin() + static_cast<std::ptrdiff_t>(run.end),
                  [](const Item& a, const Item& b) { return a.chunk < b.chunk; });
        size_t firstNew = runs.size();
        for (size_t i = run.begin; i < run.end;) {
            size_t j = i + 1;
            while (j < run.end && items[j].chunk == items[i].chunk) ++j;
            runs.push_back({i, j, run.depth + 8});
            i = j;
        }
        std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(firstNew), runs.end());
    }
    sorted_ = std::move(result);
    BuildTree();
}

void DescriptionIndex::BuildTree() const {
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

// The first slot whose folded text is not below key.
size_t DescriptionIndex::LowerBound(const std::string& key) const {
    auto below = [&](const Slot& slot, const std::string& k) {
        const char* text = texts_.data() + slot.textAt;
        size_t common = std::min<size_t>(slot.length, k.size());
        for (size_t i = 0; i < common; ++i) {
            unsigned char a = Folded(text[i]), b = static_cast<unsigned char>(k[i]);
            if (a != b) return a < b;
        }
        return slot.length < k.size();
    };
    return static_cast<size_t>(std::lower_bound(sorted_.begin(), sorted_.end(), key, below) - sorted_.begin());
}

void DescriptionIndex::Answer(const Slot& slot) const {
    answer_.text.assign(texts_.data() + slot.textAt, slot.length);
    answer_.key = DescriptionKey(answer_.text.c_str());
    answer_.payment = slot.payment;
    answer_.deposit = slot.deposit;
    answer_.stamp = slot.stamp;
}

size_t DescriptionIndex::Size() const {
    BuildBeforeListChange();
    return sorted_.size() + recent_.size();
}

const DescriptionEntry* DescriptionIndex::Complete(const std::string& typed) const {
    if (typed.empty()) return nullptr;
    BuildBeforeListChange();
    std::string prefix = DescriptionKey(typed.c_str());
    // Anything noted since the merge is newer than everything sorted.
    for (auto entry = recent_.rbegin(); entry != recent_.rend(); ++entry)
        if (StartsWith(entry->key, prefix)) return &*entry;
    size_t first = LowerBound(prefix), last = sorted_.size();
    // The keys with this prefix form one run; find its end by binary search too.
    std::string after = prefix;
    while (!after.empty() && static_cast<unsigned char>(after.back()) == 0xFF) after.pop_back();
    if (!after.empty()) {
        after.back() = static_cast<char>(static_cast<unsigned char>(after.back()) + 1);
        last = LowerBound(after);
    }
    if (first >= last) return nullptr;
    size_t best = BestInRange(first, last);
    if (best == UINT32_MAX) return nullptr;
    Answer(sorted_[best]);
    return &answer_;
}
