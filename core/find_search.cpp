#include "core/find_search.h"

#include <cstring>

#include "core/dates.h"
#include "core/money.h"

namespace {

char UpperC(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string Upper(std::string s) {
    for (char& c : s) c = UpperC(c);
    return s;
}

// Record texts come from files: read at most the field's size.
std::string BoundedText(const char* text, size_t size) {
    size_t length = 0;
    while (length < size && text[length] != '\0') ++length;
    return std::string(text, length);
}

}  // namespace

std::string FindFieldText(const TransRecord& record, int field) {
    switch (field) {
        case 1: return g_Date.KeyToDisplay(record.dateKey);
        case 2: return BoundedText(record.number, sizeof record.number);
        case 3: return BoundedText(record.description, sizeof record.description);
        case 4: return WithSeparators(FormatAmount(record.payment));
        case 5: return WithSeparators(FormatAmount(record.deposit));
        default: return std::string();
    }
}

bool IsWholeWordMatch(const std::string& text, size_t start, const std::string& findText) {
    if (findText.empty()) return false;
    size_t end = start + findText.size();
    bool startBounded = start == 0 || !IsWordChar(text[start - 1]) || !IsWordChar(findText.front());
    bool endBounded = end >= text.size() || !IsWordChar(text[end]) || !IsWordChar(findText.back());
    return startBounded && endBounded;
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

bool FindSearch::SearchField(const std::string& text) {
    // An empty find text would match everywhere and never advance.
    if (findText.empty()) {
        matchStart = matchEnd = -1;
        return false;
    }
    const std::string haystack = matchCase ? text : Upper(text);
    const std::string needle = matchCase ? findText : Upper(findText);
    size_t position = matchStart < 0 ? 0 : static_cast<size_t>(matchStart);
    for (;;) {
        size_t found = position <= haystack.size() ? haystack.find(needle, position) : std::string::npos;
        if (found == std::string::npos) {
            matchStart = matchEnd = -1;
            return false;
        }
        if (!wholeWord || IsWholeWordMatch(text, found, findText)) {
            matchStart = static_cast<int>(found);
            matchEnd = matchStart + static_cast<int>(findText.size());
            return true;
        }
        position = found + 1;
    }
}

bool FindSearch::SearchTransaction(const TransRecord& record) {
    if (field == FindBeforeNextTransaction) field = 1;
    for (; field >= 1 && field <= 5; ++field) {
        if (SearchField(FindFieldText(record, field))) return true;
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
        Reset(accountPath);
    }
    return outcome;
}
