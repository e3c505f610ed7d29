/*
 * Pins down how a hand-built register of transactions sorts, totals and shows itself through a
 * window of rows. Records enter at the tail through Append, Recalculate works out row balances and
 * totals, and a RowWindow, used alone or inside FakeRowView, fills a table of row nodes. The usual
 * order is Recalculate, ScrollToEnd, SetTop, then a fill: SetTop uses the index ScrollToEnd
 * leaves, and the fill starts at the node SetTop finds. A fill given a focused row may also move
 * that row's record to its sorted place, so -1 is passed where no move is wanted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/register.h"
#include "portable/core/register_test_support.h"

namespace {

using Strings = std::vector<std::string>;

// The date decides first; on the same day a numbered record goes before one without a number, and
// two numbered ones go by value. Equal keys give false, as a strict ordering must, so neither
// record has a reason to pass the other.
TEST(SortsBefore, ComparesYearDayThenNumbers) {
    struct Case {
        const char *dateA, *numA, *dateB, *numB;
        bool before;
    };
    // Two-digit years run from 80 as 1980 to 79 as 2079, which is why 12/31/99 is later than
    // 01/01/80. "ATM" has no numeric value, so it does not go ahead of an empty number.
    const Case cases[] = {
        {"12/31/08", "", "01/01/09", "", true},
        {"01/01/09", "", "12/31/08", "", false},
        {"1/5/2008", "", "12/31/79", "", false},  // year 4008 after every 1980..2079 date
        {"12/31/79", "", "1/5/2008", "", true},
        {"12/31/99", "", "01/01/80", "", false},
        {"03/01/08", "", "03/02/08", "", true},
        {"03/01/08", "1041", "03/01/08", "1043", true},
        {"03/01/08", "1043", "03/01/08", "1041", false},
        {"03/01/08", "1043", "03/01/08", "", true},
        {"03/01/08", "", "03/01/08", "1043", false},
        {"03/01/08", "", "03/01/08", "", false},
        {"03/01/08", "ATM", "03/01/08", "", false},
        {"03/01/08", "5", "03/01/08", "5", false},
        {"", "", "03/01/08", "", true},  // blank records sort before dated ones
        {"03/01/08", "", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dateA) + " " + c.numA + " vs " + c.dateB + " " + c.numB);
        TransRecord a, b;
        FillRecord(a, c.dateA, c.numA, "a");
        FillRecord(b, c.dateB, c.numB, "b");
        EXPECT_EQ(SortsBefore(a, b), c.before);
    }
}

// Types each entry into a new last row, as the user does, and lets the fill put it in place.
Strings EnterInOrder(const std::vector<std::vector<const char*>>& entries) {
    Register reg;
    FakeRowView view;
    view.Attach(reg);
    reg.currentView = false;
    for (const auto& e : entries) {
        TransNode* node = Append(reg, e[0], e[1], e[2]);
        // With no focused row this first fill leaves the new record at the tail. It brings the row
        // table up to date so that the loop below can find the node's row.
        view.focusedRow = -1;
        reg.Recalculate();
        view.Rows().ScrollToEnd();
        // ScrollToEnd settles an index; SetTop turns it into the topNode that the fill starts
        // from.
        view.Rows().SetTop(view.Rows().topIndex);
        view.FillRows(view.Rows().topNode);
        // Then the user leaves the new row: it is the focused one.
        for (int row = 0; row < view.Rows().Count(); ++row)
            if (view.Rows().rowNodes[row] == node) view.focusedRow = row;
        // Now that the row is focused, the fill moves its record to its sorted place. Records move
        // between nodes, so node may hold another transaction afterwards and must not be used to
        // follow this one.
        view.FillRows(view.Rows().topNode);
    }
    return Descriptions(reg);
}

TEST(RegisterOrder, ChecksFirstThenUnnumberedInAnyEntryOrder) {
    std::vector<std::vector<const char*>> entries = {
        {"03/01/08", "1043", "check 1043"},
        {"03/01/08", "1041", "check 1041"},
        {"03/01/08", "", "deposit"},
    };
    // next_permutation stops at the last arrangement in sort order, so starting from the sorted
    // one is what covers all 3! = 6 entry orders. The comparison is by pointer and not by text,
    // which is enough for that.
    std::sort(entries.begin(), entries.end());
    do {
        EXPECT_EQ(EnterInOrder(entries), (Strings{"check 1041", "check 1043", "deposit"}));
    } while (std::next_permutation(entries.begin(), entries.end()));
}

TEST(RegisterOrder, UnnumberedKeepPlacedOrderAndAtmIsUnnumbered) {
    // "check 7" passes the three unnumbered records of its day because a number sorts ahead of
    // none. "atm" and "third" tie with "first" and stay behind it, and "earlier day" goes up to
    // the head on its date alone.
    EXPECT_EQ(EnterInOrder({{"03/01/08", "", "first"},
                            {"03/01/08", "ATM", "atm"},
                            {"03/01/08", "", "third"},
                            {"03/01/08", "7", "check 7"},
                            {"02/28/08", "", "earlier day"}}),
              (Strings{"earlier day", "check 7", "first", "atm", "third"}));
}

// Gives each test a fresh register and a 19-row window attached to it. reg is declared before view
// so that it is destroyed after it, since the view keeps a pointer to the register.
class RegisterTest : public ::testing::Test {
protected:
    RegisterTest() { view.Attach(reg); }
    RowWindow& Rows() { return view.Rows(); }
    Register reg;
    FakeRowView view;
};

// In the current view two sums run side by side. Reconciled records add up from zero to the
// opening balance, and the outstanding ones run on from that finished total.
TEST_F(RegisterTest, RecalculateCurrentView) {
    Append(reg, "01/01/08", "", "OPENING BALANCE", 0, 100, true);
    Append(reg, "01/02/08", "1", "out 1", 30);
    Append(reg, "01/03/08", "", "reconciled later", 0, 50, true);
    Append(reg, "01/04/08", "", "in", 0, 5);
    EXPECT_EQ(reg.Recalculate(), BalanceOk);
    EXPECT_EQ(reg.openingBalance, 150.0);
    EXPECT_EQ(reg.endingBalance, 125.0);
    EXPECT_EQ(reg.visibleCount, 2);
    std::vector<double> balances;
    for (TransNode* n = reg.head; n; n = n->next) balances.push_back(n->balance);
    // Reconciled rows show 100 and 100 + 50 = 150. Outstanding rows start from 150, giving 150 -
    // 30 = 120 and 120 + 5 = 125, so the second row already includes a deposit listed after it.
    EXPECT_EQ(balances, (std::vector<double>{100, 120, 150, 125}));
}

// In the all view the opening balance is still the reconciled sum, 100 + 50, but the rows ignore
// it and run from zero: 100, 70, 120.
TEST_F(RegisterTest, RecalculateAllViewStartsFromZero) {
    Append(reg, "01/01/08", "", "OPENING BALANCE", 0, 100, true);
    Append(reg, "01/02/08", "1", "out 1", 30);
    Append(reg, "01/03/08", "", "reconciled later", 0, 50, true);
    reg.currentView = false;
    EXPECT_EQ(reg.Recalculate(), BalanceOk);
    EXPECT_EQ(reg.openingBalance, 150.0);
    EXPECT_EQ(reg.endingBalance, 120.0);
    EXPECT_EQ(reg.visibleCount, 3);
    EXPECT_EQ(reg.head->balance, 100.0);
    EXPECT_EQ(reg.tail->balance, 120.0);
}

// A stored amount between cents keeps its bytes in the record and counts as
// the cents it is shown as, in every balance and total and in both views.
TEST_F(RegisterTest, StoredAmountsBetweenCentsCountAsShown) {
    // Each amount is rounded before it is added: 100.01 - 45.11 - 10.13 = 44.77. Adding the stored
    // values first would give 44.775, which shows as a different cent.
    Append(reg, "12/01/26", "", "OPENING BALANCE", 0, 100.005, true);      // shows 100.01
    TransNode* grocer = Append(reg, "12/03/26", "101", "Grocer", 45.105);  // 45.11
    Append(reg, "12/05/26", "102", "Hardware", 10.125);                    // 10.13
    for (bool current : {true, false}) {
        SCOPED_TRACE(current ? "View > Current" : "View > All");
        reg.currentView = current;
        EXPECT_EQ(reg.Recalculate(), BalanceOk);
        EXPECT_EQ(FormatAmount(reg.openingBalance), "100.01");
        EXPECT_EQ(FormatAmount(grocer->balance), "54.90");
        EXPECT_EQ(FormatAmount(reg.endingBalance), "44.77");
        // Rounding happens in the sums alone; the stored payment must not be overwritten with
        // 45.11.
        EXPECT_EQ(grocer->record.payment, 45.105);
        // The balances brought up to date from an edited row agree.
        TransRecord before = grocer->record;
        grocer->record.payment = 45.115;  // 45.12
        // NoteEdit needs the record as it was before the edit, so the copy is taken before the
        // payment changes. One cent more paid out brings the ending balance from 44.77 to 44.76.
        reg.NoteEdit(grocer, before);
        reg.UpdateBalances();
        EXPECT_EQ(FormatAmount(reg.endingBalance), "44.76");
        grocer->record = before;
        // The record was put back without NoteEdit, so the register has to be told that its
        // records changed before the next pass of the loop.
        reg.NoteChangedRecords();
    }
}

TEST_F(RegisterTest, SingleTransactionAndEmptyList) {
    reg.currentView = false;
    // An empty list is valid input: the status is BalanceOk and the totals are plain zeros.
    EXPECT_EQ(reg.Recalculate(), BalanceOk);
    EXPECT_EQ(reg.openingBalance, 0.0);
    EXPECT_EQ(reg.endingBalance, 0.0);
    EXPECT_EQ(reg.visibleCount, 0);
    Append(reg, "01/01/08", "", "only", 12.5);
    reg.Recalculate();
    EXPECT_EQ(reg.endingBalance, -12.5);
    EXPECT_EQ(reg.openingBalance, 0.0);
    reg.currentView = true;
    // Marking the only record moves its -12.5 from the running part into the opening balance.
    // Nothing is left to show, so the ending balance equals the opening one.
    reg.tail->record.reconciled[0] = 'R';
    reg.Recalculate();
    EXPECT_EQ(reg.openingBalance, -12.5);
    EXPECT_EQ(reg.endingBalance, -12.5);
    EXPECT_EQ(reg.visibleCount, 0);
}

// The limit lies between 9999999.99, which is accepted, and 10000000.0, which is not. It is
// checked on the opening total and on the balances, and the ending status takes precedence when
// both are out.
TEST_F(RegisterTest, StatusAtTheDisplayLimit) {
    struct Case {
        bool currentView;
        double reconciledDeposit, outstandingChange;
        BalanceStatus status;
    };
    const Case cases[] = {
        {true, 9999999.99, 0, BalanceOk},
        {true, 0, 9999999.99, BalanceOk},
        {true, 0, 10000000.0, BalanceEndingTooLarge},
        {true, 10000000.0, -1.0, BalanceOpeningTooLarge},
        {true, 10000000.0, 0, BalanceEndingTooLarge},   // both: 2 wins
        {false, 10000000.0, 0, BalanceEndingTooLarge},  // the running balance is out too
        {false, 9999999.99, 0, BalanceOk},
    };
    for (const auto& c : cases) {
        Register r;
        r.currentView = c.currentView;
        Append(r, "01/01/08", "", "rec", 0, c.reconciledDeposit, true);
        // A negative change is entered as a payment, so both amount fields stay zero or positive.
        if (c.outstandingChange < 0) Append(r, "01/02/08", "", "out", -c.outstandingChange, 0);
        else Append(r, "01/02/08", "", "out", 0, c.outstandingChange);
        EXPECT_EQ(r.Recalculate(), c.status) << c.reconciledDeposit << " " << c.outstandingChange;
    }
    // An opening total out of range that comes back in range still reports it.
    Register r;
    Append(r, "01/01/08", "", "rec", 0, 10000000.0, true);
    Append(r, "01/02/08", "", "rec", 5000, 0, true);
    // The first record takes the opening sum to 10000000 and the second brings it down to 9995000.
    // The status remembers that the sum was out on the way. This relies on a new Register starting
    // in the current view, as the all view would report the ending status.
    EXPECT_EQ(r.Recalculate(), BalanceOpeningTooLarge);
    EXPECT_EQ(r.openingBalance, 9995000.0);
}

// Amounts below half a cent and binary rounding residue must both end as an exact zero, so that a
// settled account does not show a stray sign or fraction.
TEST_F(RegisterTest, RunningBalancesSnapToZero) {
    Append(reg, "01/01/08", "", "a", 0, 0.0004);
    Append(reg, "01/02/08", "", "b", 0.0008);
    Append(reg, "01/03/08", "", "c", 0, 0.1);
    Append(reg, "01/04/08", "", "d", 0, 0.2);
    Append(reg, "01/05/08", "", "e", 0.3);
    reg.Recalculate();
    TransNode* n = reg.head;
    EXPECT_EQ(n->balance, 0.0);
    n = n->next;
    EXPECT_EQ(n->balance, 0.0);  // -0.0008 snapped, not -0.0004
    // 0.0 and -0.0 compare equal, so EXPECT_EQ alone would let a negative zero through; the sign
    // bit is checked separately.
    EXPECT_FALSE(std::signbit(n->balance));
    EXPECT_EQ(WithSeparators(FormatBalance(n->balance)), "0.00");
    EXPECT_EQ(reg.tail->balance, 0.0);  // 0.1 + 0.2 - 0.3 is 5.5e-17 unsnapped
    EXPECT_FALSE(std::signbit(reg.endingBalance));
}

TEST_F(RegisterTest, ScrollToEndLeavesTheLastRowFree) {
    // Eighteen of the 19 rows hold transactions, so the top index is the count less 18 and not
    // below zero: 19 gives 1 and 40 gives 22.
    const struct { int transactions, topIndex; } cases[] = {{0, 0}, {1, 0}, {17, 0}, {18, 0}, {19, 1}, {40, 22}};
    for (const auto& c : cases) {
        Register r;
        FakeRowView v;
        v.Attach(r);
        for (int i = 1; i <= c.transactions; ++i) Append(r, "01/01/08", "", ("t" + std::to_string(i)).c_str());
        r.Recalculate();
        v.Rows().ScrollToEnd();
        EXPECT_EQ(v.Rows().topIndex, c.topIndex) << c.transactions;
        // With no transactions there is no first or last loaded row to compare.
        if (c.transactions == 0) continue;
        v.Rows().SetTop(v.Rows().topIndex);
        v.FillRows(v.Rows().topNode);
        int shown = std::min(c.transactions, 18);
        EXPECT_EQ(v.Rows().lastFilledRow, shown - 1);
        // Indexes count from 0 and names from 1: with 40 transactions the top index 22 is "t23",
        // and row 17 holds "t40".
        EXPECT_EQ(v.loaded[0], "t" + std::to_string(c.topIndex + 1));
        EXPECT_EQ(v.loaded[shown - 1], "t" + std::to_string(c.transactions));
        EXPECT_EQ(v.Rows().rowNodes[v.Rows().LastRow()], nullptr);
        EXPECT_EQ(v.loaded.count(v.Rows().LastRow()), 0u);
        // The view has been filled once, so the free row must have been cleared exactly once.
        EXPECT_EQ(std::count(v.cleared.begin(), v.cleared.end(), v.Rows().LastRow()), 1);
    }
}

TEST_F(RegisterTest, AWindowOfAnyHeightScrollsToEndWithItsLastRowFree) {
    // The grid's row count is its own: a shorter or taller window pages by
    // its own height and still leaves one row under the last transaction.
    const struct {
        // The top index is transactions - (rows - 1), or 0 if that is negative: 5 rows with 12
        // transactions give 12 - 4 = 8.
        int rows, transactions, topIndex;
    } cases[] = {
        {2, 1, 0}, {2, 2, 1}, {5, 4, 0}, {5, 5, 1}, {5, 12, 8}, {30, 29, 0}, {30, 40, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.transactions) + " transactions");
        Register r;
        RowWindow rows(r, c.rows);
        ASSERT_EQ(rows.Count(), c.rows);
        for (int i = 1; i <= c.transactions; ++i) Append(r, "01/01/08", "", ("t" + std::to_string(i)).c_str());
        r.Recalculate();
        rows.ScrollToEnd();
        EXPECT_EQ(rows.topIndex, c.topIndex);
        rows.SetTop(rows.topIndex);
        rows.FillRows(rows.topNode, -1);
        // For 5 rows and 12 transactions this is 12 - 8 - 1 = 3, which leaves row 4 empty.
        EXPECT_EQ(rows.lastFilledRow, c.transactions - c.topIndex - 1);
        EXPECT_STREQ(rows.rowNodes[0]->record.description, ("t" + std::to_string(c.topIndex + 1)).c_str());
        EXPECT_EQ(rows.rowNodes[rows.lastFilledRow], r.tail);
        EXPECT_EQ(rows.rowNodes[rows.LastRow()], nullptr);
    }
}

// The list mixes hidden and visible records at both ends. In the current view only o1 and o2 count
// towards the index, while in the all view each record does.
TEST_F(RegisterTest, SetTopCountsOnlyVisibleInCurrentView) {
    Append(reg, "01/01/08", "", "r1", 0, 0, true);
    Append(reg, "01/02/08", "", "o1");
    Append(reg, "01/03/08", "", "r2", 0, 0, true);
    Append(reg, "01/04/08", "", "r3", 0, 0, true);
    Append(reg, "01/05/08", "", "o2");
    Append(reg, "01/06/08", "", "r4", 0, 0, true);
    const struct {
        bool currentView;
        int index;
        const char* top;
    } cases[] = {
        {true, 0, "o1"},  {true, 1, "o2"},  {true, 2, "r4"},  // past the end: stops at the tail
        {false, 0, "r1"}, {false, 2, "r2"}, {false, 5, "r4"}, {false, 9, "r4"},
    };
    for (const auto& c : cases) {
        // The view changes without a Recalculate or a fill in between, so SetTop has to count by
        // the view now set and not by the one its last position came from.
        reg.currentView = c.currentView;
        Rows().SetTop(c.index);
        EXPECT_STREQ(Rows().topNode->record.description, c.top) << c.currentView << " " << c.index;
    }
}

TEST_F(RegisterTest, CurrentViewWithEverythingReconciledShowsOneBlankRow) {
    view.Attach(reg);
    Append(reg, "01/01/08", "", "OPENING BALANCE", 0, 100, true);
    Append(reg, "01/02/08", "", "r", 40, 0, true);
    reg.Recalculate();
    Rows().ScrollToEnd();
    Rows().SetTop(Rows().topIndex);
    // Nothing is visible, so SetTop stops at the tail even though that record is reconciled.
    EXPECT_EQ(Rows().topNode, reg.tail);
    view.FillRows(Rows().topNode);
    // The fill started on a hidden tail with nothing after it, so it appended a blank record as a
    // place to type. That blank becomes the new tail, the top node and row 0.
    EXPECT_EQ(reg.Count(), 3u);
    EXPECT_EQ(Rows().rowNodes[0], reg.tail);
    EXPECT_EQ(Rows().topNode, reg.tail);
    EXPECT_EQ(reg.tail->record.dateKey[0], '\0');
    EXPECT_EQ(Rows().lastFilledRow, 0);
    EXPECT_EQ(view.blankFocus, 1);
    EXPECT_EQ(view.loaded.size(), 1u);
    // The blank carries the opening balance, 100 - 40 = 60, as its own running balance.
    EXPECT_EQ(view.balances[0], 60.0);
    EXPECT_EQ(view.cleared.size(), 18u);
    EXPECT_EQ(view.shownOpening, 60.0);
    EXPECT_EQ(view.shownEnding, 60.0);
}

// Uses the row window directly, with no grid to show the result. Recalculate is not called first,
// so the totals checked here come from the fill itself.
TEST_F(RegisterTest, FillRowsWithoutAGridOnlyUpdatesTheModel) {
    Append(reg, "01/01/08", "", "a", 0, 10);
    Append(reg, "01/02/08", "", "b", 0, 5, true);
    Append(reg, "01/03/08", "", "c", 1);
    Rows().FillRows(reg.head, -1);
    EXPECT_EQ(Rows().lastFilledRow, 1);
    EXPECT_STREQ(Rows().rowNodes[0]->record.description, "a");
    EXPECT_STREQ(Rows().rowNodes[1]->record.description, "c");
    EXPECT_EQ(Rows().rowNodes[2], nullptr);
    // The hidden "b" opens the balance at 5, then 5 + 10 - 1 = 14.
    EXPECT_EQ(reg.endingBalance, 14.0);
}

TEST_F(RegisterTest, FillRowsLoadsVisibleRowsAndTotals) {
    view.Attach(reg);
    Append(reg, "01/01/08", "", "OPENING BALANCE", 0, 100, true);
    Append(reg, "01/02/08", "", "a", 30);
    Append(reg, "01/03/08", "", "b", 0, 5);
    reg.currentView = false;
    view.FillRows(reg.head);
    EXPECT_EQ(view.loaded, (std::map<int, std::string>{{0, "OPENING BALANCE"}, {1, "a"}, {2, "b"}}));
    EXPECT_EQ(view.balances, (std::map<int, double>{{0, 100}, {1, 70}, {2, 75}}));
    // Three of the 19 rows are filled, which leaves 16 to clear.
    EXPECT_EQ(view.cleared.size(), 16u);
    EXPECT_EQ(view.shownOpening, 100.0);
    EXPECT_EQ(view.shownEnding, 75.0);
    EXPECT_EQ(Rows().lastFilledRow, 2);
    EXPECT_EQ(view.blankFocus, 0);
}

TEST_F(RegisterTest, RefreshBalancesAndTotalsLeaveOtherFieldsAlone) {
    view.Attach(reg);
    Append(reg, "01/01/08", "", "a", 0, 10);
    TransNode* b = Append(reg, "01/02/08", "", "b", 0, 5);
    view.FillRows(reg.head);
    // Emptied so that a description loaded again by the balance refresh would show up here.
    view.loaded.clear();
    // The deposit is written straight into the record without NoteEdit, so the refresh must work
    // the sums out again: 10 + 7 = 17.
    b->record.deposit = 7;
    view.RefreshBalances(reg.head);
    EXPECT_TRUE(view.loaded.empty());
    EXPECT_EQ(view.balances[1], 17.0);
    EXPECT_EQ(view.shownEnding, 17.0);
    b->record.deposit = 9;
    int shown = view.totalsShown;
    // RefreshTotals recalculates to 10 + 9 = 19 and shows the totals once, but row 1 keeps the 17
    // it was last given.
    view.RefreshTotals();
    EXPECT_EQ(view.totalsShown, shown + 1);
    EXPECT_EQ(view.shownEnding, 19.0);
    EXPECT_EQ(view.balances[1], 17.0);  // rows untouched
}

// Builds the list from descriptions "d:<date>" ("" = blank record).
void Build(Register& reg, const std::vector<std::pair<const char*, const char*>>& rows) {
    // The records have no numbers and zero amounts, so the date is the only thing that can order
    // them.
    for (const auto& r : rows) Append(reg, r.first, "", r.second);
}

// Each list is in order except for the record at the given row. Reposition compares it with its
// dated neighbours, and blanks neither attract nor stop it.
TEST_F(RegisterTest, RepositionMovesTheEditedRecordBothWays) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> list;
        int row;
        Strings expected;
    };
    const Case cases[] = {
        // toward the head
        {{{"01/01/08", "a"}, {"01/02/08", "b"}, {"01/03/08", "c"}, {"01/01/07", "x"}}, 3, {"x", "a", "b", "c"}},
        // toward the tail
        {{{"01/05/08", "x"}, {"01/02/08", "b"}, {"01/03/08", "c"}, {"01/04/08", "d"}}, 0, {"b", "c", "d", "x"}},
        // into the middle, staying behind an equal date
        {{{"01/01/08", "a"}, {"01/03/08", "c"}, {"01/04/08", "d"}, {"01/03/08", "x"}}, 3, {"a", "c", "x", "d"}},
        // toward the head past a blank, which stays between the same dated records
        {{{"01/01/08", "a"}, {"", "blank"}, {"01/03/08", "c"}, {"01/01/07", "x"}}, 3, {"x", "a", "blank", "c"}},
        // a blank before every date stays first
        {{{"", "blank"}, {"01/01/08", "a"}, {"01/01/07", "x"}}, 2, {"blank", "x", "a"}},
        // a blank does not draw a record above a date it sorts after
        {{{"01/01/08", "a"}, {"", "blank"}, {"01/02/08", "x"}}, 2, {"a", "blank", "x"}},
        // toward the tail it passes over blanks
        {{{"01/09/08", "x"}, {"", "blank1"}, {"01/03/08", "c"}, {"", "blank2"}},
         0,
         {"blank1", "c", "blank2", "x"}},
        // an undated record stays where it is
        {{{"01/05/08", "a"}, {"", "x"}, {"01/01/08", "b"}}, 1, {"a", "x", "b"}},
        // already in place
        {{{"01/01/08", "a"}, {"01/02/08", "x"}}, 1, {"a", "x"}},
    };
    for (const auto& c : cases) {
        Register r;
        RowWindow rows(r);
        Build(r, c.list);
        r.currentView = false;
        // No focused row is passed, so the fill cannot move the record before Reposition is
        // called.
        rows.FillRows(r.head, -1);
        // A copy of the filled part of the row table, kept to show that Reposition changes what
        // the nodes hold and not which nodes the rows point to.
        std::vector<TransNode*> nodes(rows.rowNodes.begin(), rows.rowNodes.begin() + c.list.size());
        rows.Reposition(c.row);
        EXPECT_EQ(Descriptions(r), c.expected) << c.expected[0];
        // Records moved between nodes; the nodes and the row table stayed.
        EXPECT_EQ(std::vector<TransNode*>(rows.rowNodes.begin(), rows.rowNodes.begin() + c.list.size()), nodes);
    }
}

TEST_F(RegisterTest, RepositionOfAnEmptyRowOrOutOfRangeDoesNothing) {
    // The two dates are deliberately out of order, so a call that wrongly moved something would
    // change the result.
    Build(reg, {{"01/05/08", "a"}, {"01/01/08", "b"}});
    Rows().FillRows(reg.head, -1);
    Rows().Reposition(5);
    Rows().Reposition(-1);
    Rows().Reposition(Rows().Count());
    EXPECT_EQ(Descriptions(reg), (Strings{"a", "b"}));
}

TEST_F(RegisterTest, RepositionResetsTheTopNodeInCurrentView) {
    // The reconciled mark travels with its record, so the index-th visible node can change.
    Append(reg, "01/01/08", "", "o1");
    Append(reg, "01/02/08", "", "r1", 0, 0, true);
    Append(reg, "01/03/08", "", "o2");
    Append(reg, "01/04/08", "", "o3");
    view.Attach(reg);
    // With r1 hidden, the visible record at index 1 is o2 in the third node; o3 in the fourth node
    // becomes row 1.
    Rows().topIndex = 1;
    Rows().SetTop(1);
    view.FillRows(Rows().topNode);
    EXPECT_EQ(view.loaded[0], "o2");
    // o3 is edited to an earlier date than o1
    FillRecord(Rows().rowNodes[1]->record, "12/31/07", "", "o3");
    view.focusedRow = 1;
    view.FillRows(Rows().topNode);
    // The records shift one node down to let o3 in at the head, so the third node now holds the
    // reconciled r1. Keeping the old top node would start the window on a hidden record; counting
    // to index 1 again gives o1.
    EXPECT_EQ(Descriptions(reg), (Strings{"o3", "o1", "r1", "o2"}));
    EXPECT_STREQ(Rows().topNode->record.description, "o1");
    EXPECT_EQ(view.loaded[0], "o1");
    EXPECT_EQ(view.loaded[1], "o2");
}

TEST_F(RegisterTest, ListOperations) {
    TransNode* a = reg.AppendBlank();
    // The register does not know its windows, so a window is told about an appended node. For the
    // first one it takes the node as its top.
    Rows().Appended(a);
    EXPECT_EQ(reg.head, a);
    EXPECT_EQ(reg.tail, a);
    EXPECT_EQ(Rows().topNode, a);
    EXPECT_EQ(a->balance, 0.0);
    const TransRecord zero{};
    // Compares the bytes of the whole record, so leftovers in any field would fail, not just those
    // in the ones a test happens to read.
    EXPECT_EQ(std::memcmp(&a->record, &zero, sizeof zero), 0);
    std::strcpy(a->record.description, "a");
    TransNode* c = Append(reg, "", "", "c");
    TransNode* b = reg.InsertBlankBefore(c);
    std::strcpy(b->record.description, "b");
    // Inserting before the head has to move head as well as link the node.
    TransNode* first = reg.InsertBlankBefore(a);
    std::strcpy(first->record.description, "first");
    EXPECT_EQ(reg.head, first);
    EXPECT_EQ(Descriptions(reg), (Strings{"first", "a", "b", "c"}));
    EXPECT_EQ(reg.Count(), 4u);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(b->prev, a);

    // Unlinking is tried in the middle, at the head and at the tail, since each case mends
    // different pointers.
    reg.Unlink(b);
    EXPECT_EQ(Descriptions(reg), (Strings{"first", "a", "c"}));
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->prev, a);
    reg.Unlink(reg.head);
    EXPECT_EQ(reg.head, a);
    EXPECT_EQ(a->prev, nullptr);
    reg.Unlink(reg.tail);
    EXPECT_EQ(reg.tail, a);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(reg.Count(), 1u);
    // A reused node comes back blank.
    TransNode* again = reg.AppendBlank();
    EXPECT_EQ(std::memcmp(&again->record, &zero, sizeof zero), 0);
    reg.Unlink(a);
    reg.Unlink(again);
    // Removing the last node must clear both ends, or a later append would link to a node that is
    // gone.
    EXPECT_EQ(reg.head, nullptr);
    EXPECT_EQ(reg.tail, nullptr);
    EXPECT_EQ(reg.Count(), 0u);
}

TEST_F(RegisterTest, UnlinkLeavesNoPointerToTheFreedNode) {
    Build(reg, {{"01/01/08", "a"}, {"01/02/08", "b"}, {"01/03/08", "c"}});
    Rows().FillRows(reg.head, -1);
    // The node about to go is made the top node, the save cursor and row 1 all at once.
    Rows().topNode = reg.head->next;
    TransNode* b = reg.head->next;
    reg.NextForSave();
    reg.NextForSave();
    // Goes through the window and not the register, so that the window's own pointers are mended
    // along with the list.
    Rows().Unlink(b);
    EXPECT_STREQ(Rows().topNode->record.description, "c");
    // The cursor steps back to "a", so the next NextForSave goes on with "c" and skips nothing.
    // The top node moves forward instead.
    EXPECT_EQ(reg.saveCursor, reg.head);
    // The row is left empty and the later rows do not close up; that is left to the next fill.
    EXPECT_EQ(Rows().rowNodes[1], nullptr);
    EXPECT_EQ(Rows().rowNodes[2], reg.tail);
}

// A null cursor means the walk starts at the head. Reaching the end returns null and leaves the
// cursor null again, so the following call starts a new walk.
TEST_F(RegisterTest, NextForSaveWalksHeadToTail) {
    Build(reg, {{"01/01/08", "a"}, {"01/02/08", "b"}, {"01/03/08", "c"}});
    Strings seen;
    reg.saveCursor = nullptr;
    for (TransNode* n = reg.NextForSave(); n; n = reg.NextForSave()) seen.push_back(n->record.description);
    EXPECT_EQ(seen, (Strings{"a", "b", "c"}));
    EXPECT_EQ(reg.saveCursor, nullptr);
    EXPECT_STREQ(reg.NextForSave()->record.description, "a");
    reg.ClearRegister();
    reg.saveCursor = nullptr;
    EXPECT_EQ(reg.NextForSave(), nullptr);
}

TEST_F(RegisterTest, AppendToAnEmptyListResetsTheSaveCursor) {
    Build(reg, {{"01/01/08", "a"}});
    // Leaves the cursor on "a", which the clear below discards. If it survived into the new list,
    // the walk would go on from a node of the old one.
    reg.NextForSave();
    reg.ClearRegister();
    Build(reg, {{"01/01/08", "new"}});
    EXPECT_EQ(reg.saveCursor, nullptr);
    EXPECT_STREQ(reg.NextForSave()->record.description, "new");
}

TEST_F(RegisterTest, ClearRegisterEmptiesEverything) {
    view.Attach(reg);
    for (int i = 0; i < 1000; ++i) Append(reg, "01/01/08", "", "x", 1);
    view.FillRows(reg.head);
    reg.ClearRegister();
    // The list and the window are cleared by separate calls; the window would otherwise keep rows
    // pointing at discarded nodes.
    Rows().Clear();
    EXPECT_EQ(reg.head, nullptr);
    EXPECT_EQ(reg.tail, nullptr);
    EXPECT_EQ(Rows().topNode, nullptr);
    EXPECT_EQ(reg.Count(), 0u);
    EXPECT_EQ(reg.visibleCount, 0);
    EXPECT_EQ(Rows().lastFilledRow, -1);
    for (TransNode* n : Rows().rowNodes) EXPECT_EQ(n, nullptr);
    // A cleared register has to be usable at once, with no total carried over from the thousand
    // payments.
    Append(reg, "01/01/08", "", "again", 0, 3);
    reg.Recalculate();
    EXPECT_EQ(reg.endingBalance, 3.0);
}

}  // namespace

// Shows the difference between the two fills by planting a wrong balance: it survives if the fill
// trusts the balances and disappears if it recalculates.
TEST_F(RegisterTest, FillWithBalancesKnownRecalculatesOnlyWhenTheFocusedRecordMoves) {
    struct Case {
        const char* name;
        const char* focusedDate;  // the date row 1 is given before the fill
        std::map<int, std::string> loaded;
        std::map<int, double> balances;
    };
    const Case cases[] = {
        // Staying in place the fill trusts the balances (here the stale 999).
        {"stays", "01/02/08", {{0, "a"}, {1, "b"}, {2, "c"}}, {{0, -10}, {1, 999}, {2, -35}}},
        // Moving it recalculates, as FillRows would.
        {"moves", "01/09/08", {{0, "a"}, {1, "c"}, {2, "b"}}, {{0, -10}, {1, -15}, {2, -35}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Register r;
        FakeRowView v;
        v.Attach(r);
        // Appended gives the window its top node, which the second fill below starts from.
        v.Rows().Appended(Append(r, "01/01/08", "", "a", 10));
        TransNode* b = Append(r, "01/02/08", "", "b", 20);
        Append(r, "01/03/08", "", "c", 5);
        r.currentView = false;
        v.FillRows(r.head);
        b->balance = 999;
        DateValue date;
        ASSERT_TRUE(date.ParseDate(c.focusedDate));
        // Both dates fall in the year the record already has, so copying the key and the day of
        // the year is enough to change its sort position.
        std::memcpy(b->record.dateKey, date.dateKey, sizeof b->record.dateKey);
        b->record.dayOfYear = static_cast<uint16_t>(date.dayOfYear);
        v.focusedRow = 1;
        v.FillRowsWithBalancesKnown(v.Rows().topNode);
        EXPECT_EQ(v.loaded, c.loaded);
        EXPECT_EQ(v.balances, c.balances);
        // The total is the same in both cases, since neither the planted balance nor the order
        // changes the sum of the amounts.
        EXPECT_EQ(v.shownEnding, -35.0);
    }
}
