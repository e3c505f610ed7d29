/*
 * Finds the next occurrence of a text in the transaction list, field by field, and keeps its place
 * in the FindSearch object. FindNext runs up to two passes of SearchFrom, which hands the records
 * in view, from the start index on, to SearchTransaction; that goes through the fields and lets
 * SearchFieldText look within one. The start position doubles as the last match, so a hit leaves
 * it on the found text, and a miss clears it for the next field or record.
 */
#include "core/find_search.h"

#include <cstring>

#include "core/dates.h"
#include "core/money.h"

namespace {

char UpperC(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsWordChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Record texts come from files: read at most the field's size.
size_t BoundedLength(const char* text, size_t size) {
    size_t length = 0;
    while (length < size && text[length] != '\0') ++length;
    return length;
}

// Room for any double in "%1.2f" form plus two separators.
constexpr size_t FieldBufferSize = AmountTextSize;

size_t FormatSeparatedAmount(double value, char* buffer) {
    // The formatter is told of two bytes fewer than the buffer has; InsertSeparators needs them
    // for up to two commas.
    FormatAmountInto(value, buffer, FieldBufferSize - 2);
    InsertSeparators(buffer);
    return std::strlen(buffer);
}

// The field's text without building a string: points `text` at it.
size_t FieldTextInto(const TransRecord& record, int field, char* buffer, const char*& text) {
    // Callers must go by the returned length, as record texts may lack a terminator. The date
    // points into the shared display buffer and lasts only until the next KeyToDisplay.
    switch (field) {
    case 1: text = g_Date.KeyToDisplay(record.dateKey); return std::strlen(text);
    case 2: text = record.number; return BoundedLength(record.number, sizeof record.number);
    case 3: text = record.description; return BoundedLength(record.description, sizeof record.description);
    case 4: text = buffer; return FormatSeparatedAmount(record.payment, buffer);
    case 5: text = buffer; return FormatSeparatedAmount(record.deposit, buffer);
    default: text = ""; return 0;
    }
}

// First occurrence of needle at or after `from`; npos when none.
size_t FindIn(const char* text, size_t length, const std::string& needle, size_t from, bool matchCase) {
    size_t n = needle.size();
    if (n > length) return std::string::npos;
    for (size_t at = from; at + n <= length; ++at) {
        size_t k = 0;
        if (matchCase) {
            while (k < n && text[at + k] == needle[k]) ++k;
        } else {
            while (k < n && UpperC(text[at + k]) == UpperC(needle[k])) ++k;
        }
        if (k == n) return at;
    }
    return std::string::npos;
}

bool WholeWordAt(const char* text, size_t length, size_t start, const std::string& findText) {
    if (findText.empty()) return false;
    size_t end = start + findText.size();
    // A side also counts as bounded when the find text has a non-word character there: "#12"
    // matches in "A#12", while "art" at position 1 of "Part" does not.
    bool startBounded = start == 0 || !IsWordChar(text[start - 1]) || !IsWordChar(findText.front());
    bool endBounded = end >= length || !IsWordChar(text[end]) || !IsWordChar(findText.back());
    return startBounded && endBounded;
}

}  // namespace

std::string FindFieldText(const TransRecord& record, int field) {
    char buffer[FieldBufferSize];
    const char* text;
    size_t length = FieldTextInto(record, field, buffer, text);
    // Copied here because text may point into the local buffer.
    return std::string(text, length);
}

bool IsWholeWordMatch(const std::string& text, size_t start, const std::string& findText) {
    return WholeWordAt(text.data(), text.size(), start, findText);
}

void FindSearch::SetStart(int transactionIndex, int startField, int position) {
    startTransaction = transactionIndex;
    field = startField;
    matchStart = position;
    matchEnd = -1;
    if (field == 0) {
        field = 1;
        matchStart = -1;
    }
}

void FindSearch::Reset(const std::string& accountPath) {
    searchAccount = accountPath;
    accountRecorded = true;
    startTransaction = -1;
    field = FindBeforeNextTransaction;
    matchStart = matchEnd = -1;
}

bool FindSearch::SearchField(const std::string& text) { return SearchFieldText(text.data(), text.size()); }

bool FindSearch::SearchFieldText(const char* text, size_t length) {
    // An empty find text would match everywhere and never advance.
    if (findText.empty()) {
        matchStart = matchEnd = -1;
        return false;
    }
    // The search includes matchStart itself, so after a hit the same match is found again until
    // the position is moved.
    size_t position = matchStart < 0 ? 0 : static_cast<size_t>(matchStart);
    for (;;) {
        size_t found = FindIn(text, length, findText, position, matchCase);
        if (found == std::string::npos) {
            matchStart = matchEnd = -1;
            return false;
        }
        if (!wholeWord || WholeWordAt(text, length, found, findText)) {
            matchStart = static_cast<int>(found);
            matchEnd = matchStart + static_cast<int>(findText.size());
            return true;
        }
        // Moves on by one character, not by the length of the find text, so an overlapping
        // whole-word match is not missed.
        position = found + 1;
    }
}

bool FindSearch::SearchTransaction(const TransRecord& record) {
    if (field == FindBeforeNextTransaction) field = 1;
    // Only the first field visited uses the incoming matchStart; later ones are searched from
    // their beginning. A field of 6 skips the loop, and the search passes on to the next record.
    for (; field >= 1 && field <= 5; ++field) {
        char buffer[FieldBufferSize];
        const char* text;
        size_t length = FieldTextInto(record, field, buffer, text);
        if (SearchFieldText(text, length)) return true;
        matchStart = -1;
    }
    field = FindBeforeNextTransaction;
    matchStart = matchEnd = -1;
    return false;
}

FindHit FindSearch::SearchFrom(const TransNode* first, bool currentView) {
    searchView = currentView ? 1 : 0;
    FindHit hit;
    int i = 0;
    for (const TransNode* node = first; node; node = node->next) {
        // Skipped before i is raised, so indexes count only transactions in view: if the first is
        // reconciled, the second has index 0.
        if (currentView && IsReconciled(node->record)) continue;
        if (i >= startTransaction && SearchTransaction(node->record)) {
            startTransaction = i;
            hit.found = true;
            hit.transaction = i;
            hit.field = field;
            hit.matchStart = matchStart;
            hit.matchEnd = matchEnd;
            return hit;
        }
        ++i;
    }
    return hit;
}

FindSearch::Outcome FindSearch::FindNext(const TransNode* first, bool currentView,
                                         const std::string& accountPath) {
    Outcome outcome;
    if (!first) return outcome;
    outcome.searched = true;
    // A different account drops the position only when the view is that of the last pass.
    // Otherwise, as on a first search, just the account is noted and a position given by SetStart
    // stays.
    if (accountRecorded && searchView == (currentView ? 1 : 0)) {
        if (accountPath != searchAccount) Reset(accountPath);
    } else {
        searchAccount = accountPath;
        accountRecorded = true;
    }
    for (int pass = 1; pass <= 2; ++pass) {
        outcome.passes = pass;
        outcome.hit = SearchFrom(first, currentView);
        if (outcome.hit.found || pass == 2) break;
        // The second pass covers the whole list, so it also finds matches ahead of the old start
        // position, even within the starting transaction.
        Reset(accountPath);
    }
    return outcome;
}
