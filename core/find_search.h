#pragma once
// The search half of Find: walks the register's transactions field by field
// from a start position and reports where the find text occurs next.  It
// knows nothing of windows; the Find dialog code shows the hit, selects it in
// its cell and reports "Cannot find " on top of it.
//
// Positions: `startTransaction` is an index in the view (reconciled
// transactions are skipped and not counted in View > Current), `field` a grid
// field id (1 Date, 2 Num, 3 Description, 4 Payment, 5 Deposit; 7 = before the
// Date field of the next transaction; 6, the balance, is never searched) and
// `matchStart`/`matchEnd` the last match in that field's text (-1 = none).
#include <string>

#include "core/register.h"

constexpr int FindBeforeNextTransaction = 7;

struct FindHit {
    bool found = false;
    int transaction = -1;  // index in the view
    int field = FindBeforeNextTransaction;
    int matchStart = -1;
    int matchEnd = -1;
};

class FindSearch {
public:
    std::string findText;
    bool matchCase = false;
    bool wholeWord = false;
    std::string searchAccount;
    bool accountRecorded = false;
    int searchView = -1;  // -1 matches neither view
    int startTransaction = -1;
    int field = FindBeforeNextTransaction;
    int matchStart = -1;
    int matchEnd = -1;

    // Resume at (index, field, caret); field 0 (the R column) means the Date field.
    void SetStart(int transactionIndex, int startField, int position);
    // Forget the position: the next SearchFrom starts at the first transaction.
    void Reset(const std::string& accountPath);
    // One pass from the start position to the end of the list.
    FindHit SearchFrom(const TransNode* first, bool currentView);
    // Searches the recorded field onwards; true on a hit (field and match kept).
    bool SearchTransaction(const TransRecord& record);
    // Searches one field text from the match start; true on a hit.
    bool SearchField(const std::string& text);
    bool SearchFieldText(const char* text, size_t length);
    // Find Next: a pass from the start position, then one from the first
    // transaction. `searched` is false (and nothing done) for an empty list.
    struct Outcome {
        bool searched = false;
        FindHit hit;
        int passes = 0;
    };
    Outcome FindNext(const TransNode* first, bool currentView, const std::string& accountPath);
};

// The text Find searches in a field, as the register shows it (amounts always
// formatted, "0.00" included); empty for fields that are not searched.
std::string FindFieldText(const TransRecord& record, int field);
// The whole-word rule on the unchanged field text.
bool IsWholeWordMatch(const std::string& text, size_t start, const std::string& findText);
