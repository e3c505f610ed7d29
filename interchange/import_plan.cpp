#include "interchange/import_plan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "core/money.h"
#include "interchange/import_values.h"

namespace {
// As the register shows and counts it: a stored 10.125 is 1013 cents.
long long Cents(const TransRecord& r) {
    return std::llround((AmountCounted(r.deposit) - AmountCounted(r.payment)) * 100.0);
}

std::string NumberOf(const TransRecord& r) {
    return Trimmed(std::string(r.number, strnlen(r.number, sizeof r.number)));
}

bool SameNumber(const std::string& a, const std::string& b) {
    // A missing number on either side rules nothing out; amount and date then decide.
    if (a.empty() || b.empty()) return true;
    // The test for 0 keeps two different texts that both read as 0 from counting as the same
    // number.
    return a == b || (IntFromText(a.c_str()) != 0 && IntFromText(a.c_str()) == IntFromText(b.c_str()));
}

// A register cell holds one line: each run of control characters (a line
// break in a quoted CSV field, a tab) becomes one space.
std::string OneLine(const std::string& text) {
    std::string out;
    bool inRun = false;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool control = u < 0x20 || u == 0x7F;
        if (!control) out += c;
        else if (!inRun) out += ' ';
        inRun = control;
    }
    return out;
}

// The Num field's text: banks pad check numbers with zeros (0000001001),
// so an all-digit number that is too long loses its leading zeros first.
std::string NumberForField(const std::string& number) {
    if (number.size() <= NumberFieldLength || number.find_first_not_of("0123456789") != std::string::npos)
        return number;
    const size_t first = number.find_first_not_of('0');
    return first == std::string::npos ? "0" : number.substr(first);
}

struct Existing {
    long day;
    std::string number;
    const TransRecord* record;
    bool used;
    bool imported;  // an earlier import's record with a bank id
};

// Words of three letters or more, lowercase: "SHELL OIL 123" and "Shell gas"
// share "shell".
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (std::isalpha(c) || c >= 0x80) {
            word += static_cast<char>(std::tolower(c));
        } else {
            if (word.size() >= 3) words.push_back(word);
            word.clear();
        }
    }
    return words;
}

bool Similar(const std::vector<std::string>& a, const std::string& b) {
    if (a.empty()) return false;
    for (const std::string& w : Words(b))
        if (std::find(a.begin(), a.end(), w) != a.end()) return true;
    return false;
}

std::string KeyOf(const char* dateKey, long long cents) {
    return std::string(dateKey, strnlen(dateKey, 8)) + "|" + std::to_string(cents);
}
}  // namespace

TransRecord RecordFor(const ImportedTransaction& incoming, bool& descriptionCut, bool& numberCut) {
    ImportedTransaction in = incoming;
    in.description = OneLine(in.description);
    in.number = NumberForField(OneLine(in.number));
    TransRecord r = {};
    std::memcpy(r.dateKey, in.dateKey.c_str(), std::min<size_t>(in.dateKey.size(), 8));
    int year = IntFromText(in.dateKey.substr(0, 4).c_str());
    r.year = static_cast<uint16_t>(year);
    r.dayOfYear = static_cast<uint16_t>(DayNumber(in.dateKey) - DayNumber(in.dateKey.substr(0, 4) + "0101") + 1);
    numberCut = in.number.size() > NumberFieldLength;
    std::memcpy(r.number, in.number.c_str(), std::min<size_t>(in.number.size(), NumberFieldLength));
    r.numberValue = static_cast<uint16_t>(IntFromText(r.number));
    descriptionCut = in.description.size() > DescriptionFieldLength;
    std::memcpy(r.description, in.description.c_str(),
                std::min<size_t>(in.description.size(), DescriptionFieldLength));
    if (in.cents < 0) r.payment = static_cast<double>(-in.cents) / 100.0;
    else r.deposit = static_cast<double>(in.cents) / 100.0;
    return r;
}

void MarkAlreadyInRegister(const TransNode* head, std::vector<ImportCandidate>& candidates,
                           const std::vector<RememberedImport>& remembered) {
    // The register's records that earlier imports with bank ids made, found
    // by the date and amount they were made with, and how often each id came.
    std::unordered_map<std::string, int> importedRecords;
    std::unordered_map<std::string, std::vector<std::string>> keysOfId;  // each id's records, in the order taken
    for (const RememberedImport& r : remembered) {
        const std::string key = KeyOf(r.dateKey.c_str(), r.cents);
        ++importedRecords[key];
        keysOfId[r.bankId].push_back(key);
    }
    const std::unordered_map<std::string, int> rememberedOf = importedRecords;
    std::unordered_map<long long, std::vector<Existing>> byAmount;
    for (const TransNode* n = head; n; n = n->next) {
        if (!n->record.dateKey[0]) continue;
        const long long cents = Cents(n->record);
        bool imported = false;
        if (!importedRecords.empty()) {
            auto found = importedRecords.find(KeyOf(n->record.dateKey, cents));
            if (found != importedRecords.end() && found->second > 0) --found->second, imported = true;
        }
        byAmount[cents].push_back(
            {DayNumber(n->record.dateKey), NumberOf(n->record), &n->record, false, imported});
    }
    // A remembered id counts as there while the register still holds its
    // record (Undo or a delete may have taken it out since): of each date and
    // amount, importedRecords now holds how many were not found.
    std::unordered_map<std::string, int> present;
    for (const auto& entry : rememberedOf) present[entry.first] = entry.second - importedRecords[entry.first];
    std::unordered_map<std::string, size_t> takenOfId;
    for (auto& entry : byAmount)
        std::stable_sort(entry.second.begin(), entry.second.end(),
                         [](const Existing& a, const Existing& b) { return a.day < b.day; });
    for (ImportCandidate& c : candidates) {
        const bool hasId = !c.incoming.bankId.empty();
        if (hasId) {
            // A known id is there whatever its values; a bank that repeats an
            // id in one file has it there as often as it was imported.
            auto known = keysOfId.find(c.incoming.bankId);
            size_t& taken = takenOfId[c.incoming.bankId];
            if (known != keysOfId.end() && taken < known->second.size()) {
                int& left = present[known->second[taken++]];
                if (left > 0) {
                    --left;
                    c.alreadyInRegister = c.knownBankId = true;
                    continue;
                }
                c.importedBefore = true;  // and since taken out: offered again
            }
        }
        auto found = byAmount.find(Cents(c.record));
        if (found == byAmount.end()) continue;
        std::vector<Existing>& list = found->second;
        const long day = DayNumber(c.incoming.dateKey);
        // The number as stored, or as the file has it when it was cut.
        const std::string number = NumberOf(c.record), fullNumber = Trimmed(c.incoming.number);
        auto it = std::lower_bound(list.begin(), list.end(), day - MatchingDays,
                                   [](const Existing& e, long d) { return e.day < d; });
        std::vector<Existing*> eligible;
        for (; it != list.end() && it->day <= day + MatchingDays; ++it) {
            // Another bank id than the one an imported record came with is another transaction.
            if (it->used || (hasId && it->imported)) continue;
            if (SameNumber(it->number, number) || SameNumber(it->number, fullNumber)) eligible.push_back(&*it);
        }
        // A similar description first, then the nearest date; the words only
        // when there is a choice to make.
        Existing* best = eligible.empty() ? nullptr : eligible[0];
        if (eligible.size() > 1) {
            const std::vector<std::string> words = Words(c.incoming.description);
            bool bestSimilar = false;
            best = nullptr;
            for (Existing* e : eligible) {
                const bool similar =
                    Similar(words, std::string(e->record->description,
                                               strnlen(e->record->description, sizeof e->record->description)));
                if (!best || (similar && !bestSimilar) ||
                    (similar == bestSimilar && std::labs(e->day - day) < std::labs(best->day - day))) {
                    best = e;
                    bestSimilar = similar;
                }
            }
        }
        if (best) {
            best->used = true;
            c.alreadyInRegister = true;
            c.matchedDateKey = std::string(best->record->dateKey, strnlen(best->record->dateKey, 8));
            c.matchedCents = found->first;
        }
    }
}

std::vector<ImportCandidate> PlanImport(const TransNode* head, const std::vector<ImportedTransaction>& incoming,
                                        const std::vector<RememberedImport>& remembered) {
    std::vector<ImportCandidate> candidates(incoming.size());
    for (size_t i = 0; i < incoming.size(); ++i) {
        candidates[i].incoming = incoming[i];
        candidates[i].record = RecordFor(incoming[i], candidates[i].descriptionCut, candidates[i].numberCut);
    }
    MarkAlreadyInRegister(head, candidates, remembered);
    return candidates;
}

void RememberImport(ImportMemory& memory, const std::vector<ImportCandidate>& candidates,
                    const std::vector<bool>& chosen, const ImportStatement* statement) {
    const size_t before = memory.imported.size();
    std::vector<bool> dropped(before, false);
    std::vector<ImportedRecordValues> records;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const ImportCandidate& c = candidates[i];
        ImportedRecordValues values;
        if (i < chosen.size() && chosen[i]) {
            values = {std::string(c.record.dateKey, strnlen(c.record.dateKey, 8)), Cents(c.record)};
        } else if (c.alreadyInRegister && !c.matchedDateKey.empty()) {
            values = {c.matchedDateKey, c.matchedCents};
        } else if (c.knownBankId) {
            // As the import that took the id left it.
            for (size_t r = 0; r < before; ++r)
                if (memory.imported[r].bankId == c.incoming.bankId) {
                    values = {memory.imported[r].dateKey, memory.imported[r].cents};
                    break;
                }
        }
        if (values.dateKey.empty()) continue;
        records.push_back(values);
        if (c.incoming.bankId.empty() || c.knownBankId) continue;
        // An id whose record was taken out gets the new record in place of the old.
        if (c.importedBefore)
            for (size_t r = 0; r < before; ++r)
                if (!dropped[r] && memory.imported[r].bankId == c.incoming.bankId) {
                    dropped[r] = true;
                    break;
                }
        memory.imported.push_back({c.incoming.bankId, values.dateKey, values.cents});
    }
    size_t kept = 0;
    for (size_t r = 0; r < memory.imported.size(); ++r)
        if (r >= before || !dropped[r]) memory.imported[kept++] = memory.imported[r];
    memory.imported.resize(kept);
    if (!statement) return;
    LastImportedStatement& last = memory.last;
    last.known = true;
    last.accountId = statement->accountId;
    last.accountType = statement->accountType;
    last.bankId = statement->bankId;
    last.currency = statement->currency;
    last.hasLedgerBalance = statement->hasLedgerBalance;
    last.ledgerCents = statement->ledgerCents;
    last.ledgerDateKey = statement->ledgerDateKey;
    last.records = records;
}

// Merges in a single pass: node never moves back, which works only if the register is already in
// SortsBefore order. Equal records are stepped over, so new ones land after them, and new records
// that are equal among themselves keep their given order.
void InsertWhereTheySort(Register& reg, std::vector<TransRecord> records) {
    std::stable_sort(records.begin(), records.end(), SortsBefore);
    TransNode* node = reg.head;
    for (const TransRecord& r : records) {
        while (node && !SortsBefore(r, node->record)) node = node->next;
        TransNode* added = reg.InsertBlankBefore(node);
        added->record = r;
        added->balance = 0.0;
    }
}
