// A build asked for later gives the answers of a build at once, over random
// edits made as the register makes them: commits (noted, or a rebuild when a
// description is changed away), date changes that move a record, rejected
// edits, imported records and deletes.  Both are checked against a plain list
// of every description in the order the index was told of them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/description_index.h"
#include "portable/core/register_test_support.h"

namespace {
struct Told {
    std::string key, text;
    double payment, deposit;
};

class Model {
public:
    void Rebuild(const TransNode* head) {
        told_.clear();
        for (const TransNode* n = head; n; n = n->next) Note(n->record);
    }
    void Note(const TransRecord& r) {
        std::string text(r.description, strnlen(r.description, sizeof r.description));
        if (!text.empty()) told_.push_back({DescriptionKey(text.c_str()), text, r.payment, r.deposit});
    }
    const Told* Complete(const std::string& typed) const {
        if (typed.empty()) return nullptr;
        std::string key = DescriptionKey(typed.c_str());
        for (auto t = told_.rbegin(); t != told_.rend(); ++t)
            if (t->key.compare(0, key.size(), key) == 0) return &*t;
        return nullptr;
    }

private:
    std::vector<Told> told_;
};

// Short words with shared beginnings, both cases, bytes above 0x7F, and
// lengths on both sides of eight and sixteen up to the field's limit.
std::string RandomText(std::mt19937& rng) {
    static const char* parts[] = {"a", "B", "ab", "Ab", "abcdefgh", "ABCDEFGH", "i", "\xE9", "\xFF", " ", "z9"};
    std::string text;
    int pieces = static_cast<int>(rng() % 5);
    for (int i = 0; i < pieces; ++i) text += parts[rng() % 11];
    if (rng() % 40 == 0) text.assign(sizeof(TransRecord::description) - 1 - rng() % 2, "xX"[rng() % 2]);
    return text.substr(0, sizeof(TransRecord::description) - 1);
}

void SetText(TransRecord& r, const std::string& text) {
    std::memset(r.description, 0, sizeof r.description);
    std::memcpy(r.description, text.data(), text.size());
}

TransNode* NodeAt(Register& reg, size_t at) {
    TransNode* n = reg.head;
    while (at-- && n && n->next) n = n->next;
    return n;
}

void ExpectSameAnswers(const DescriptionIndex& eager, const DescriptionIndex& lazy, const Model& model,
                       const std::string& typed, int step) {
    const Told* want = model.Complete(typed);
    const DescriptionEntry* a = eager.Complete(typed);
    ASSERT_EQ(a != nullptr, want != nullptr) << "eager, step " << step << " '" << typed << "'";
    std::string eagerText = a ? a->text : "";
    double eagerPayment = a ? a->payment : 0, eagerDeposit = a ? a->deposit : 0;
    const DescriptionEntry* b = lazy.Complete(typed);
    ASSERT_EQ(b != nullptr, want != nullptr) << "lazy, step " << step << " '" << typed << "'";
    if (!want) return;
    EXPECT_EQ(eagerText, want->text) << "step " << step;
    EXPECT_EQ(b->text, want->text) << "step " << step;
    EXPECT_EQ(eagerPayment, want->payment) << "step " << step;
    EXPECT_EQ(b->payment, want->payment) << "step " << step;
    EXPECT_EQ(eagerDeposit, want->deposit) << "step " << step;
    EXPECT_EQ(b->deposit, want->deposit) << "step " << step;
}
}  // namespace

TEST(DescriptionIndexLazy, SameAnswersAsABuildAtOnceOverRandomEdits) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        Register reg;
        for (int i = 0; i < 200; ++i) {
            TransNode* n = Append(reg, "01/02/26", "", "", i % 7, 0);
            SetText(n->record, RandomText(rng));
        }
        DescriptionIndex eager, lazy;
        Model model;
        auto rebuild = [&] {
            eager.Rebuild(reg.head);
            lazy.RebuildLater(&reg.head);
            model.Rebuild(reg.head);
        };
        rebuild();
        // Lookups are rare so that many edits fall between them, and a build
        // often waits through a long stretch.
        for (int step = 0; step < 3000 && !HasFatalFailure(); ++step) {
            TransNode* node = NodeAt(reg, rng() % reg.Count());
            switch (rng() % 9) {
            case 0:
            case 1: {  // a commit of a new description or amount
                TransRecord before = node->record;
                if (rng() % 2) SetText(node->record, RandomText(rng));
                else node->record.payment = rng() % 50;
                if (before.description[0] &&
                    DescriptionKey(before.description) != DescriptionKey(node->record.description)) {
                    rebuild();
                } else {
                    eager.Note(node->record);
                    lazy.Note(node->record);
                    model.Note(node->record);
                }
                break;
            }
            case 2: {  // a new date: the record moves, nothing is noted
                lazy.BuildBeforeListChange();
                TransNode* other = NodeAt(reg, rng() % reg.Count());
                std::swap(node->record, other->record);
                break;
            }
            case 3: {  // an edit written into the record and rejected
                TransRecord before = node->record;
                SetText(node->record, RandomText(rng));
                node->record.deposit = rng() % 9;
                if (lazy.BuildPending()) {
                    TransRecord edited = node->record;
                    node->record = before;
                    lazy.BuildBeforeListChange();
                    node->record = edited;
                }
                break;
            }
            case 4: {  // imported records, which completion learns of at the next open
                lazy.BuildBeforeListChange();
                TransNode* added = reg.InsertBlankBefore(node);
                FillRecord(added->record, "01/03/26", "", "", 3.0);
                SetText(added->record, RandomText(rng));
                break;
            }
            case 5:  // a delete
                if (reg.Count() > 20) {
                    reg.Unlink(node);
                    rebuild();
                }
                break;
            case 6:
                if (rng() % 20 == 0) rebuild();  // the account opened again
                break;
            default:
                if (rng() % 6 == 0) {
                    std::string typed = RandomText(rng);
                    typed = typed.substr(0, 1 + rng() % 4);
                    ExpectSameAnswers(eager, lazy, model, typed, step);
                }
            }
        }
        for (const char* typed : {"a", "ab", "abc", "abcdefghi", "B", "\xE9", "\xFF", "x", "z", " ", "q"})
            ExpectSameAnswers(eager, lazy, model, typed, -1);
    }
}
