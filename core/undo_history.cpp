/*
 * Keeps undo and redo steps for an account by comparing its dated records with a copy taken at the
 * last save. Start takes the first copy, NoteSaved turns the difference since then into a step,
 * and Undo and Redo play steps back or forward on both the ledger and the copy. The two must
 * therefore match before a step is applied. Steps move between two stacks, and a new change
 * empties the redo stack.
 */
#include "core/undo_history.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/register.h"

namespace {
// The records are packed, so no padding bytes disturb the comparison. Bytes behind a text's ending
// zero do count.
bool Same(const TransRecord& a, const TransRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameRun(const TransRecord* a, const TransRecord* b, size_t count) {
    return count == 0 || std::memcmp(a, b, count * sizeof *a) == 0;
}

// A blank row (no date yet) is the grid's, not the account's: it is never a
// step of its own, and positions count the dated records only.
bool Dated(const TransRecord& r) { return r.dateKey[0] != '\0'; }

std::vector<TransRecord> DatedRecords(const Register& ledger) {
    std::vector<TransRecord> records;
    records.reserve(ledger.Count());
    for (const TransNode* node = ledger.head; node; node = node->next)
        if (Dated(node->record)) records.push_back(node->record);
    return records;
}

// Whether the ledger's dated records are records, compared where they lie.
bool Holds(const Register& ledger, const std::vector<TransRecord>& records) {
    size_t index = 0;
    for (const TransNode* node = ledger.head; node; node = node->next) {
        if (!Dated(node->record)) continue;
        // The index test comes first, so a ledger with more dated records than the list gives
        // false and nothing is read past the end.
        if (index == records.size() || !Same(node->record, records[index])) return false;
        ++index;
    }
    return index == records.size();
}

TransNode* NextDated(TransNode* node) {
    while (node && !Dated(node->record)) node = node->next;
    return node;
}

// Takes out.size() dated records away at position and puts in there. Only the number of records in
// out matters here, so the caller must have made sure that they are the ones in place.
void SpliceLedger(Register& ledger, size_t position, const std::vector<TransRecord>& out,
                  const std::vector<TransRecord>& in) {
    TransNode* lastBefore = nullptr;
    TransNode* node = NextDated(ledger.head);
    for (size_t index = 0; node && index < position; ++index) {
        lastBefore = node;
        node = NextDated(node->next);
    }
    for (size_t i = 0; i < out.size() && node; ++i) {
        // Fetched first, because Unlink takes node out of the list.
        TransNode* next = NextDated(node->next);
        ledger.Unlink(node);
        node = next;
    }
    // New records go before the dated record that follows. At the end they go before any blank row
    // after the last dated one, and only when nothing follows are they appended. Inserting each
    // before the same anchor keeps their order.
    TransNode* anchor = node ? node : (lastBefore ? lastBefore->next : ledger.head);
    for (const TransRecord& record : in) {
        TransNode* added = anchor ? ledger.InsertBlankBefore(anchor) : ledger.AppendBlank();
        added->record = record;
    }
    ledger.NoteChangedRecords();
}

// The same change on the saved copy; position fits both, as neither counts blank rows.
void SpliceSaved(std::vector<TransRecord>& saved, size_t position, const std::vector<TransRecord>& out,
                 const std::vector<TransRecord>& in) {
    auto at = saved.begin() + static_cast<std::ptrdiff_t>(position);
    at = saved.erase(at, at + static_cast<std::ptrdiff_t>(out.size()));
    saved.insert(at, in.begin(), in.end());
}

// The mark is the record's first field, so the second comparison starts right behind it and covers
// all the rest.
bool OnlyMarkDiffers(const TransRecord& a, const TransRecord& b) {
    return std::memcmp(a.reconciled, b.reconciled, sizeof a.reconciled) != 0 &&
           std::memcmp(reinterpret_cast<const char*>(&a) + sizeof a.reconciled,
                       reinterpret_cast<const char*>(&b) + sizeof b.reconciled,
                       sizeof a - sizeof a.reconciled) == 0;
}

UndoStep StepOf(std::vector<RecordSplice> splices, const std::string& name) {
    UndoStep step;
    // Totals over all splices, because a re-dated record is removed in one and added in another,
    // yet is still a single edit.
    size_t removed = 0, added = 0;
    for (const RecordSplice& splice : splices) {
        removed += splice.removed.size();
        added += splice.added.size();
    }
    auto first = [&](bool out) -> const TransRecord& {
        for (const RecordSplice& splice : splices) {
            const std::vector<TransRecord>& records = out ? splice.removed : splice.added;
            if (!records.empty()) return records.front();
        }
        return step.subject;
    };
    if (!name.empty()) {
        step.kind = StepKind::Named;
        step.name = name;
    } else if (removed == 1 && added == 1) {
        // The subject is the record as it became, which tells StepLabel whether a mark was set or
        // removed.
        step.subject = first(false);
        step.kind = OnlyMarkDiffers(first(true), step.subject) ? StepKind::Mark : StepKind::Edit;
    } else if (removed == 0 && added == 1) {
        step.kind = StepKind::New;
        step.subject = first(false);
    } else if (removed == 1 && added == 0) {
        step.kind = StepKind::Delete;
        step.subject = first(true);
    }
    // Moved last, since first returns references into splices.
    step.splices = std::move(splices);
    return step;
}
}  // namespace

std::vector<RecordSplice> SplicesBetween(const std::vector<TransRecord>& before,
                                         const std::vector<TransRecord>& after) {
    size_t common = std::min(before.size(), after.size());
    size_t head = 0;
    while (head < common && Same(before[head], after[head])) ++head;
    // The tail may not reach into the matched head: going from A A to A, the head takes the one
    // common record, the tail stays 0, and one removal is left.
    size_t tail = 0;
    while (tail < common - head && Same(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) ++tail;
    size_t out = before.size() - head - tail;
    size_t in = after.size() - head - tail;
    if (out == 0 && in == 0) return {};
    const TransRecord* b = before.data() + head;
    const TransRecord* a = after.data() + head;
    // A moved record would otherwise count as a change to all it passed. From A B C D to B C A2 D,
    // the tail D drops off, k is 2 and B C matches shifted by one: A goes out at 0, A2 comes in at
    // 2. The second position counts after the first splice is done.
    if (out == in && out > 1) {
        size_t k = out - 1;
        // A record re-dated to later: out at the front, in at the back.
        if (SameRun(b + 1, a, k)) return {RecordSplice{head, {b[0]}, {}}, RecordSplice{head + k, {}, {a[k]}}};
        // Re-dated to earlier: out at the back, in at the front.
        if (SameRun(b, a + 1, k)) return {RecordSplice{head + k, {b[k]}, {}}, RecordSplice{head, {}, {a[0]}}};
    }
    // Anything else becomes one block from the first to the last difference, with unchanged
    // records between them included.
    RecordSplice whole;
    whole.position = head;
    whole.removed.assign(b, b + out);
    whole.added.assign(a, a + in);
    return {std::move(whole)};
}

void UndoHistory::Start(const Register& ledger) {
    // Old steps hold positions in the former records and would not fit the new ones.
    Clear();
    saved_ = DatedRecords(ledger);
    started_ = true;
}

void UndoHistory::Clear() {
    started_ = false;
    saved_.clear();
    saved_.shrink_to_fit();
    done_.clear();
    undone_.clear();
    pendingName_.clear();
}

// The name waits for the next NoteSaved that finds a change, and is used for that one step.
void UndoHistory::NameNextChange(const std::string& name) { pendingName_ = name; }

bool UndoHistory::NoteSaved(const Register& ledger) {
    if (!started_) return false;
    std::vector<TransRecord> now = DatedRecords(ledger);
    std::vector<RecordSplice> splices = SplicesBetween(saved_, now);
    saved_ = std::move(now);
    if (splices.empty()) return false;
    done_.push_back(StepOf(std::move(splices), pendingName_));
    pendingName_.clear();
    // The undone steps fitted the records before this change, so they can no longer be replayed.
    undone_.clear();
    return true;
}

bool UndoHistory::Apply(Register& ledger, const UndoStep& step, bool forward) {
    // The step was taken against what was saved; a ledger holding anything
    // else (an unsaved change) would be spliced in the wrong places.
    if (!Holds(ledger, saved_)) return false;
    size_t count = step.splices.size();
    for (size_t i = 0; i < count; ++i) {
        // Undoing runs the splices from last to first with the two sides swapped, because each
        // position assumes that the earlier splices are in place.
        const RecordSplice& splice = step.splices[forward ? i : count - 1 - i];
        const std::vector<TransRecord>& out = forward ? splice.removed : splice.added;
        const std::vector<TransRecord>& in = forward ? splice.added : splice.removed;
        SpliceLedger(ledger, splice.position, out, in);
        // Kept in step with the ledger, so saving after an undo finds no difference and the redo
        // steps survive.
        SpliceSaved(saved_, splice.position, out, in);
    }
    return true;
}

bool UndoHistory::Undo(Register& ledger) {
    // When Apply refuses, the step stays on its stack and can still be undone once the ledger
    // matches again.
    if (done_.empty() || !Apply(ledger, done_.back(), false)) return false;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return true;
}

bool UndoHistory::Redo(Register& ledger) {
    if (undone_.empty() || !Apply(ledger, undone_.back(), true)) return false;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return true;
}

std::string StepLabel(const UndoStep& step, const std::string& dateText) {
    std::string text;
    switch (step.kind) {
    case StepKind::Named: text = step.name; break;
    case StepKind::Several: text = "Changes"; break;
    case StepKind::Edit: text = "Edit"; break;
    case StepKind::Mark: text = IsReconciled(step.subject) ? "R Mark" : "R Mark Removal"; break;
    case StepKind::New: text = "New"; break;
    case StepKind::Delete: text = "Delete"; break;
    }
    if (step.kind != StepKind::Named && step.kind != StepKind::Several) {
        // The length is bounded by the field, in case the text fills it without an ending zero.
        std::string description(step.subject.description,
                                strnlen(step.subject.description, sizeof step.subject.description));
        constexpr size_t Longest = 32;  // a menu item, not the whole description
        if (description.size() > Longest) description = description.substr(0, Longest) + "...";
        text += " " + dateText;
        if (!description.empty()) text += " " + description;
    }
    // Menus take a single ampersand as the mark for a shortcut letter, so it is doubled to be
    // shown. Doing this after shortening keeps a pair from being cut in two.
    std::string menuText;
    for (char c : text) {
        menuText += c;
        if (c == '&') menuText += '&';
    }
    return menuText;
}
