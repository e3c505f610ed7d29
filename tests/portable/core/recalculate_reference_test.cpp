/*
 * Checks Register::Recalculate against a second, plainer computation of the same balances. The
 * local Recalculate walks a vector of records into a Reference, while the test puts the same
 * records into a Register and recalculates it in both views. Balances are compared byte for byte,
 * so both sides have to add and snap in the same order; regrouping the sums on one side can fail
 * the test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "core/money.h"
#include "core/register.h"

namespace {

// Balances are indexed by record position. Status is 1 when a reconciled balance left the display
// range, 2 when the walk to the ending balance did, and 0 otherwise.
struct Reference {
    std::vector<double> balances;
    double opening = 0, ending = 0;
    int visible = 0;
    int status = 0;
};

// A balance exactly at the limit is still inside.
bool Out(double v) { return v > DisplayLimit || v < -DisplayLimit; }

// Each amount counts as the cents it is shown as (its own tests are the money ones).
double Change(const TransRecord& r) { return AmountCounted(r.deposit) - AmountCounted(r.payment); }

// The balance rules step by step, walk after walk, to compare the register with.
Reference Recalculate(const std::vector<TransRecord>& records, bool currentView) {
    Reference r;
    r.balances.assign(records.size(), 0.0);
    double a = 0.0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!IsReconciled(records[i])) continue;
        r.balances[i] = SnapToZero(Change(records[i]) + a);
        if (Out(r.balances[i])) r.status = 1;
        a = r.balances[i];
    }
    r.opening = a;
    bool ending = false;
    // The current view continues from the reconciled total and counts just the unreconciled
    // records.
    if (currentView) {
        for (size_t i = 0; i < records.size(); ++i) {
            if (IsReconciled(records[i])) continue;
            r.balances[i] = SnapToZero(Change(records[i]) + a);
            ++r.visible;
            if (Out(r.balances[i])) ending = true;
            a = r.balances[i];
        }
        r.ending = a;
    } else {
        // The full view starts again from zero and overwrites the balances of the first walk, but
        // keeps its opening balance and its status.
        double prev = 0.0;
        for (size_t i = 0; i < records.size(); ++i) {
            r.balances[i] = SnapToZero(Change(records[i]) + prev);
            if (Out(r.balances[i])) ending = true;
            prev = r.balances[i];
        }
        r.visible = static_cast<int>(records.size());
        r.ending = records.empty() ? 0.0 : prev;
    }
    // Set last, so 2 replaces a 1 from the reconciled walk.
    if (ending) r.status = 2;
    return r;
}

TEST(RecalculateReference, SameBitsAsTheStepByStepRules) {
    std::mt19937 random(20081231);
    const double amounts[] = {0.0, 0.01, 0.1, 0.2, 0.3, 0.0004, 33.33, 999999.99, 5000000.0, 1e-9};
    for (int round = 0; round < 400; ++round) {
        size_t n = random() % 40;
        int pattern = random() % 4;  // none, prefix, scattered, all reconciled
        std::vector<TransRecord> records(n);
        Register reg;
        for (size_t i = 0; i < n; ++i) {
            TransRecord& rec = records[i];
            std::memset(&rec, 0, sizeof rec);
            rec.payment = random() % 2 ? amounts[random() % 10] : 0.0;
            rec.deposit = random() % 2 ? amounts[random() % 10] : 0.0;
            bool reconciled = pattern == 3 || (pattern == 1 && i < n / 2) || (pattern == 2 && random() % 3 == 0);
            if (reconciled) rec.reconciled[0] = 'R';
            reg.AppendBlank()->record = rec;
        }
        for (bool currentView : {true, false}) {
            SCOPED_TRACE(testing::Message() << "round " << round << " view " << currentView);
            reg.currentView = currentView;
            int status = reg.Recalculate();
            Reference expected = Recalculate(records, currentView);
            EXPECT_EQ(status, expected.status);
            EXPECT_EQ(reg.visibleCount, expected.visible);
            // Bytes are compared because == would take minus zero for zero.
            EXPECT_EQ(std::memcmp(&reg.openingBalance, &expected.opening, sizeof(double)), 0);
            EXPECT_EQ(std::memcmp(&reg.endingBalance, &expected.ending, sizeof(double)), 0);
            size_t i = 0;
            for (TransNode* node = reg.head; node; node = node->next, ++i)
                ASSERT_EQ(std::memcmp(&node->balance, &expected.balances[i], sizeof(double)), 0) << i;
        }
    }
}

}  // namespace
