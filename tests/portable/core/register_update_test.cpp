// The register's own edits bring balances up to date from the edited row only;
// over random edit sequences the result must be, bit for bit, what a full
// Recalculate of the same records gives, and SetTop (stepping from where it
// was) must find the node a walk from the head finds.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "core/money.h"
#include "core/register.h"
#include "portable/core/register_test_support.h"

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A fresh register over copies of the records, fully recalculated.
struct Reference {
    Register reg;
    BalanceStatus status;
    Reference(const Register& from) {
        for (TransNode* n = from.head; n; n = n->next) reg.AppendBlank()->record = n->record;
        reg.currentView = from.currentView;
        status = reg.Recalculate();
    }
};

void ExpectSameAsFullPass(Register& reg, BalanceStatus status) {
    Reference ref(reg);
    EXPECT_EQ(status, ref.status);
    EXPECT_EQ(reg.visibleCount, ref.reg.visibleCount);
    EXPECT_TRUE(SameBits(reg.openingBalance, ref.reg.openingBalance)) << reg.openingBalance;
    EXPECT_TRUE(SameBits(reg.endingBalance, ref.reg.endingBalance))
        << reg.endingBalance << " vs " << ref.reg.endingBalance;
    size_t i = 0;
    TransNode* expected = ref.reg.head;
    for (TransNode* n = reg.head; n; n = n->next, expected = expected->next, ++i) {
        ASSERT_NE(expected, nullptr);
        ASSERT_TRUE(SameBits(n->balance, expected->balance))
            << "node " << i << ": " << n->balance << " vs " << expected->balance;
    }
    EXPECT_EQ(expected, nullptr);
}

// The index-th visible node by walking from the head, as the grid always did.
int WalkFromHead(const Register& reg, int index) {
    TransNode* node = reg.head;
    if (!node) return -1;
    auto hidden = [&](TransNode* n) { return reg.currentView && IsReconciled(n->record); };
    while (hidden(node) && node->next) node = node->next;
    for (int i = 0; i < index && node->next; ++i) {
        node = node->next;
        while (hidden(node) && node->next) node = node->next;
    }
    int position = 0;
    for (TransNode* n = reg.head; n != node; n = n->next) ++position;
    return position;
}

int PositionOf(const Register& reg, const TransNode* node) {
    int position = 0;
    for (TransNode* n = reg.head; n; n = n->next, ++position)
        if (n == node) return position;
    return -1;
}

const double Amounts[] = {0.0, 0.01, 0.1, 0.2, 0.3, 1.25, 33.33, 999999.99, 5000000.0, 1e-9};

void RandomRecord(std::mt19937& random, TransRecord& r, bool reconciled) {
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/08", static_cast<int>(1 + random() % 3),
                  static_cast<int>(1 + random() % 5));
    char number[8] = "";
    if (random() % 3 == 0) std::snprintf(number, sizeof number, "%d", static_cast<int>(random() % 9));
    FillRecord(r, date, number, "t", random() % 2 ? Amounts[random() % 10] : 0.0,
               random() % 2 ? Amounts[random() % 10] : 0.0, reconciled);
}

TEST(RegisterUpdate, IncrementalBalancesEqualAFullPassOverRandomEdits) {
    std::mt19937 random(20260101);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Register reg;
        FakeRowView view;
        view.Attach(reg);
        int n = static_cast<int>(1 + random() % 45);
        int pattern = random() % 3;  // reconciled: a leading block, scattered, none
        for (int i = 0; i < n; ++i) {
            bool reconciled = (pattern == 0 && i < n / 3) || (pattern == 1 && random() % 3 == 0);
            RandomRecord(random, reg.AppendBlank()->record, reconciled);
        }
        // Put in order as loading an account gives it.
        for (TransNode* a = reg.head; a; a = a->next)
            for (TransNode* b = a->next; b; b = b->next)
                if (SortsBefore(b->record, a->record)) std::swap(a->record, b->record);
        reg.currentView = random() % 4 != 0;
        reg.Recalculate();

        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            int top = static_cast<int>(random() % (reg.visibleCount + 3)) - 1;
            view.focusedRow = -1;
            view.Rows().topIndex = top < 0 ? 0 : top;
            view.Rows().SetTop(top);
            ASSERT_EQ(PositionOf(reg, view.Rows().topNode), WalkFromHead(reg, top)) << "top " << top;
            view.FillRows(view.Rows().topNode);
            ExpectSameAsFullPass(reg, reg.UpdateBalances());
            int row = static_cast<int>(random() % (view.Rows().lastFilledRow + 1));
            TransNode* node = view.Rows().rowNodes[row];
            ASSERT_NE(node, nullptr);
            TransRecord before = node->record;
            switch (random() % 8) {
            case 0:
            case 1:  // an amount typed
                (random() % 2 ? node->record.payment : node->record.deposit) = Amounts[random() % 10];
                reg.NoteEdit(node, before);
                ExpectSameAsFullPass(reg, reg.UpdateBalances());
                break;
            case 2:  // the reconciled mark typed or removed
                node->record.reconciled[0] = IsReconciled(node->record) ? '\0' : 'R';
                reg.NoteEdit(node, before);
                ExpectSameAsFullPass(reg, reg.UpdateBalances());
                break;
            case 3: {  // a new date: the fill moves the record into place
                TransRecord fresh;
                RandomRecord(random, fresh, IsReconciled(node->record));
                std::memcpy(node->record.dateKey, fresh.dateKey, sizeof fresh.dateKey);
                node->record.year = fresh.year;
                node->record.dayOfYear = fresh.dayOfYear;
                if (random() % 2) node->record.payment = fresh.payment;
                reg.NoteEdit(node, before);
                view.focusedRow = row;
                view.FillRows(view.Rows().topNode);
                view.focusedRow = -1;
                ExpectSameAsFullPass(reg, reg.UpdateBalances());
                break;
            }
            case 4:  // a new last row, and sometimes it goes again
                if (random() % 3) reg.AppendNewRow();
                else reg.AppendBlank()->record = before;  // written in place at once
                if (random() % 2) ExpectSameAsFullPass(reg, reg.UpdateBalances());
                if (random() % 2 && reg.tail != reg.head) reg.Unlink(reg.tail);
                ExpectSameAsFullPass(reg, reg.UpdateBalances());
                break;
            case 5:  // a row deleted or inserted
                if (random() % 2 && reg.head != reg.tail) reg.Unlink(node);
                else reg.InsertBlankBefore(node);
                ExpectSameAsFullPass(reg, reg.UpdateBalances());
                break;
            case 6:  // the other view
                reg.currentView = !reg.currentView;
                ExpectSameAsFullPass(reg, reg.UpdateBalances());
                break;
            default:  // nothing changed: no pass needed, the same answer
                reg.NoteEdit(node, before);
                ExpectSameAsFullPass(reg, reg.UpdateBalances());
                break;
            }
            if (HasFailure()) return;
        }
    }
}

TEST(RegisterUpdate, AnUnchangedCommitAndScrollingDoNoFullPass) {
    // A balance planted in a row far from the edit survives when no pass runs.
    Register reg;
    for (int i = 0; i < 100; ++i) Append(reg, "01/01/08", "", "t", 1.0);
    reg.currentView = false;
    reg.Recalculate();
    reg.head->balance = 12345.0;
    TransNode* last = reg.tail;
    TransRecord before = last->record;
    reg.NoteEdit(last, before);
    EXPECT_EQ(reg.UpdateBalances(), BalanceOk);
    RowWindow rows(reg);
    rows.SetTop(80);
    rows.FillRows(rows.topNode, -1);
    EXPECT_EQ(reg.head->balance, 12345.0);
    // An amount changed in the last row: only from there on.
    last->record.payment = 2.0;
    reg.NoteEdit(last, before);
    reg.UpdateBalances();
    EXPECT_EQ(reg.head->balance, 12345.0);
    EXPECT_EQ(reg.tail->balance, -101.0);
    EXPECT_EQ(reg.endingBalance, -101.0);
}

}  // namespace

namespace {
TEST(RegisterUpdate, BulkAppendGivesTheListOneAppendAtATimeGives) {
    // Also over node memory kept from an earlier, longer list.
    std::mt19937 random(7);
    std::vector<TransRecord> records(700);
    for (size_t i = 0; i < records.size(); ++i) RandomRecord(random, records[i], i % 5 == 0);
    Register bulk;
    for (int i = 0; i < 1000; ++i) Append(bulk, "02/02/08", "9", "earlier account", 5.0);
    bulk.ClearRegister();
    bulk.AppendRecords(records.data(), records.size());
    bulk.AppendBlank();
    Register single;
    for (const TransRecord& r : records) single.AppendBlank()->record = r;
    single.AppendBlank();
    ASSERT_EQ(bulk.Count(), single.Count());
    EXPECT_EQ(bulk.Recalculate(), single.Recalculate());
    TransNode* b = bulk.head;
    for (TransNode* s = single.head; s; s = s->next, b = b->next) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(std::memcmp(&b->record, &s->record, sizeof b->record), 0);
        EXPECT_TRUE(SameBits(b->balance, s->balance));
        EXPECT_EQ(b->prev ? b->prev->next : bulk.head, b);
    }
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(bulk.tail->next, nullptr);
    // The blank taken from reused memory is all zero bytes.
    TransRecord blank;
    std::memset(&blank, 0, sizeof blank);
    EXPECT_EQ(std::memcmp(&bulk.tail->record, &blank, sizeof blank), 0);
}
}  // namespace
