// The reconcile arithmetic in cents, the records it lists and ticks, and
// the R marks it sets and takes away again.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/reconcile_figures.h"
#include "core/reconcile_marks.h"
#include "core/reconcile_session.h"
#include "core/record_fingerprint.h"
#include "portable/core/register_test_support.h"

namespace {
// A null description, written 0 in the tables, is replaced by "x" in Records; an empty one stays
// empty, as the blank row needs.
struct Row {
    const char* date;
    double payment, deposit;
    bool reconciled;
    const char* description;
};

// Owns the records. View and Edit hand out pointers into the vector, so a view must be taken again
// after an insertion, which may move the records. The index in a view is the record's position,
// the number the sessions and marks refer to.
struct Records {
    std::vector<TransRecord> records;
    explicit Records(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            records.emplace_back();
            FillRecord(records.back(), row.date, "", row.description ? row.description : "x", row.payment,
                       row.deposit, row.reconciled);
        }
    }
    std::vector<const TransRecord*> View() const {
        std::vector<const TransRecord*> view;
        for (const TransRecord& r : records) view.push_back(&r);
        return view;
    }
    std::vector<TransRecord*> Edit() {
        std::vector<TransRecord*> view;
        for (TransRecord& r : records) view.push_back(&r);
        return view;
    }
};
}  // namespace

// Cleared is starting less payments plus deposits, and the difference is the statement's ending
// less cleared: 50000 - 2050 + 10000 = 57950, which leaves 0 against an ending of 57950.
TEST(ReconcileFigures, TicksMakeTheFiguresInCents) {
    // The ticked numbers are positions in rows, not rows of the session's list, and every sum is
    // in cents.
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<size_t> ticked;
        Cents ending;
        Cents starting, payments, deposits, cleared, difference;
        int paymentCount, depositCount;
    } cases[] = {
        {"nothing ticked",
         {{"01/01/26", 0, 500, true, 0}, {"01/02/26", 20, 0, false, 0}},
         {},
         50000,
         50000,
         0,
         0,
         50000,
         0,
         0,
         0},
        {"a payment and a deposit",
         {{"01/01/26", 0, 500, true, 0}, {"01/02/26", 20.5, 0, false, 0}, {"01/03/26", 0, 100, false, 0}},
         {1, 2},
         57950,
         50000,
         2050,
         10000,
         57950,
         0,
         1,
         1},
        // Ten payments of 0.10 add up to exactly 1.00, as no float sum does.
        {"tenths add up exactly",
         {{"01/01/26", 0, 1, true, 0},
          {"01/02/26", .1, 0, false, 0},
          {"01/02/26", .1, 0, false, 0},
          {"01/02/26", .1, 0, false, 0},
          {"01/02/26", .1, 0, false, 0},
          {"01/02/26", .1, 0, false, 0},
          {"01/02/26", .1, 0, false, 0},
          {"01/02/26", .1, 0, false, 0},
          {"01/02/26", .1, 0, false, 0},
          {"01/02/26", .1, 0, false, 0},
          {"01/02/26", .1, 0, false, 0}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         0,
         100,
         100,
         0,
         0,
         0,
         10,
         0},
        // An amount stored between cents counts as shown: 10.125 is 10.13.
        {"stored between cents",
         {{"01/01/26", 0, 10.125, true, 0}, {"01/02/26", 0.005, 0, false, 0}},
         {1},
         1012,
         1013,
         1,
         0,
         1012,
         0,
         1,
         0},
        {"a difference left",
         {{"01/01/26", 0, 100, true, 0}, {"01/02/26", 30, 0, false, 0}},
         {1},
         7500,
         10000,
         3000,
         0,
         7000,
         500,
         1,
         0},
        {"statement lower", {{"01/02/26", 0, 30, false, 0}}, {0}, 2999, 0, 0, 3000, 3000, -1, 0, 1},
        // Net change decides: a record holding both counts once.
        {"both amounts in one record", {{"01/02/26", 10, 4, false, 0}}, {0}, -600, 0, 600, 0, -600, 0, 1, 0},
        {"reconciled payments lower the start",
         {{"01/01/26", 0, 100, true, 0}, {"01/01/26", 250.75, 0, true, 0}},
         {},
         -15075,
         -15075,
         0,
         0,
         -15075,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        Records records(c.rows);
        auto view = records.View();
        // The date lies after all the rows, so no record is left out for being later than the
        // statement.
        StatementFigures statement{"20261231", c.ending};
        ReconcileSession session(view, statement);
        // Reconciled records are not listed, so rows and positions differ: in the second case
        // position 1 is row 0. The inner loop looks up the row that shows the wanted position.
        for (size_t position : c.ticked)
            for (size_t row = 0; row < session.ShownCount(); ++row)
                if (session.PositionOfRow(row) == position) session.SetTicked(row, true);
        // Refers to the session's own figures, not a copy: the checks after unticking read the new
        // state through the same f.
        const ReconcileFigures& f = session.Figures();
        EXPECT_EQ(f.starting, c.starting) << c.what;
        EXPECT_EQ(f.paymentSum, c.payments) << c.what;
        EXPECT_EQ(f.depositSum, c.deposits) << c.what;
        EXPECT_EQ(f.paymentCount, c.paymentCount) << c.what;
        EXPECT_EQ(f.depositCount, c.depositCount) << c.what;
        EXPECT_EQ(f.Cleared(), c.cleared) << c.what;
        EXPECT_EQ(f.Difference(), c.difference) << c.what;
        EXPECT_EQ(f.Balanced(), c.difference == 0) << c.what;
        // Unticking everything again gives the figures of no tick at all.
        for (size_t row = 0; row < session.ShownCount(); ++row) session.SetTicked(row, false);
        // With no ticks left, cleared falls back to the starting balance, which comes from the
        // reconciled records alone.
        EXPECT_EQ(f.paymentCount + f.depositCount, 0) << c.what;
        EXPECT_EQ(f.Cleared(), c.starting) << c.what;
    }
}

// A positive difference needs a deposit and a negative one a payment: 500 makes a deposit of 5.00,
// -1 a payment of 0.01. The largest entry is 999,999.99, so a difference of 100000000 cents is
// refused in either direction, as are zero and an impossible date.
TEST(ReconcileFigures, BalanceAdjustmentClosesTheDifference) {
    struct Case {
        Cents difference;
        const char* date;
        bool made;
        double payment, deposit;
    } cases[] = {
        {500, "20260131", true, 0, 5.0},
        {-1, "20260131", true, 0.01, 0},
        {-99999999, "20260131", true, 999999.99, 0},
        {0, "20260131", false, 0, 0},
        {100000000, "20260131", false, 0, 0},  // more than one entry holds
        {-100000000, "20260131", false, 0, 0},
        {500, "20260230", false, 0, 0},  // no such day
        {500, "", false, 0, 0},
    };
    for (const Case& c : cases) {
        TransRecord r;
        // Filled with a pattern so that the whole-record comparison below notices any byte the
        // function leaves unset, including those after the end of a text.
        std::memset(&r, 0x55, sizeof r);
        ASSERT_EQ(MakeBalanceAdjustment(c.difference, c.date, r), c.made) << c.difference << " " << c.date;
        if (!c.made) continue;
        TransRecord expected;
        // The statement date 20260131 has to arrive in the record in the register's own form,
        // 01/31/26.
        FillRecord(expected, "01/31/26", "", "Balance adjustment", c.payment, c.deposit);
        EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0) << c.difference;
        // The adjustment ticked with the rest balances the statement.
        ReconcileFigures f;
        // Nothing else is in these figures, so the difference is the ending itself. An ending of
        // 500 is met by ticking the 5.00 deposit.
        f.statementEnding = c.difference;
        f.Tick(r);
        EXPECT_TRUE(f.Balanced()) << c.difference;
    }
}

// The minus must survive when the whole part is zero, as in -5, shown as -0.05. The largest case
// does not fit 32 bits, so Cents has to be wider than that.
TEST(ReconcileFigures, CentsAsTheRegisterShowsThem) {
    struct Case {
        Cents cents;
        const char* text;
    } cases[] = {{0, "0.00"},          {5, "0.05"},     {-5, "-0.05"},
                 {123456, "1,234.56"}, {-100, "-1.00"}, {99999999999, "999,999,999.99"},
                 {100000, "1,000.00"}};
    for (const Case& c : cases) EXPECT_EQ(FormatCents(c.cents), c.text) << c.cents;
}

TEST(ReconcileSession, ListsUnreconciledUpToTheStatementDate) {
    // Positions 1 and 3 are listed at first: the statement date itself still counts, while the
    // blank row and the reconciled records stay out.
    Records records({{"01/01/26", 0, 100, true, "opening"},
                     {"01/05/26", 10, 0, false, "before"},
                     {"", 0, 0, false, ""},  // the blank row
                     {"01/31/26", 5, 0, false, "on the day"},
                     {"01/15/26", 7, 0, true, "reconciled"},
                     {"02/01/26", 3, 0, false, "later"}});
    auto view = records.View();
    ReconcileSession session(view, {"20260131", 0});
    // Captures the session by reference, so each call lists the rows as they are at that moment.
    auto listed = [&session] {
        std::vector<std::string> texts;
        for (size_t row = 0; row < session.ShownCount(); ++row)
            texts.push_back(session.RecordOfRow(row).description);
        return texts;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"before", "on the day"}));
    session.ShowLater(true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"before", "on the day", "later"}));
    session.TickAllShown();
    EXPECT_EQ(session.Figures().paymentCount, 3);
    // Three rows are ticked, 0 to 2, but the result gives their positions among all the records.
    EXPECT_EQ(session.TickedPositions(), (std::vector<size_t>{1, 3, 5}));
    // Hiding the later records again takes their ticks away with them.
    session.ShowLater(false);
    EXPECT_EQ(session.Figures().paymentCount, 2);
    // 10.00 and 5.00 remain; the later 3.00 has left the sum together with its tick.
    EXPECT_EQ(session.Figures().paymentSum, 1500);
    EXPECT_EQ(session.TickedPositions(), (std::vector<size_t>{1, 3}));
}

TEST(ReconcileSession, TicksKeptByRefsComeBackWhereTheRecordsStillAre) {
    Records records({{"01/01/26", 0, 100, true, "opening"},
                     {"01/05/26", 10, 0, false, "a"},
                     {"01/06/26", 20, 0, false, "b"},
                     {"02/06/26", 30, 0, false, "after the statement"}});
    // Declared outside the block because the refs must outlive the first session and its view.
    std::vector<RecordRef> refs;
    {
        auto view = records.View();
        // The end of February covers all three unreconciled records, so three refs are kept. The
        // second session ends in January and no longer lists the last one.
        ReconcileSession first(view, {"20260228", 0});
        first.TickAllShown();
        refs = first.TickedRefs();
    }
    // A record typed before them since: positions moved, the fields did not.
    records.records.insert(records.records.begin() + 1, TransRecord{});
    FillRecord(records.records[1], "01/02/26", "", "new");
    // "b" changed its amount: its tick is not put back.
    records.records[3].payment = 21;
    // Built anew because the insertion shifted the records and may have moved the whole vector,
    // leaving older pointers invalid.
    auto view = records.View();
    ReconcileSession again(view, {"20260131", 0});
    // The result counts the refs that could not be ticked: two of the three.
    EXPECT_EQ(again.TickRefs(refs), 2u);  // "b" changed, the later one is not shown
    // "a" was at position 1 and is found at 2, after the new record.
    EXPECT_EQ(again.TickedPositions(), (std::vector<size_t>{2}));
}

// An imported statement's transactions (date and amount, as the import
// left them) are ticked in advance, each once.
TEST(ReconcileSession, StatementRecordsTickOneListedRecordEach) {
    Records records({{"01/05/26", 10, 0, false, "a"},
                     {"01/05/26", 10, 0, false, "twin"},
                     {"01/06/26", 0, 20, false, "b"},
                     {"01/07/26", 5, 0, true, "reconciled already"},
                     {"02/07/26", 7, 0, false, "after the statement"}});
    auto view = records.View();
    ReconcileSession session(view, {"20260131", 0});
    // Amounts carry a sign, payments negative: the 10.00 payment matches -1000 and not 1000. Of
    // the two equal records the first is taken, and the return value counts the transactions that
    // found no record.
    size_t missed = session.TickMatching({{"20260105", -1000},
                                          {"20260106", 2000},
                                          {"20260106", 2000},    // only one such record
                                          {"20260107", -500},    // reconciled: not listed
                                          {"20260207", -700},    // after the statement date
                                          {"20260105", 1000}});  // a deposit, not the payment
    EXPECT_EQ(missed, 4u);
    EXPECT_EQ(session.TickedPositions(), (std::vector<size_t>{0, 2}));
    // A ticked record is not used again, so the same transaction now takes the twin at position 1.
    EXPECT_EQ(session.TickMatching({{"20260105", -1000}}), 0u);
    EXPECT_EQ(session.TickedPositions(), (std::vector<size_t>{0, 1, 2}));
}

TEST(RecordFingerprint, NamesARecordByItsFieldsNotItsMark) {
    Records records({{"01/05/26", 10, 0, false, "same"},
                     {"01/05/26", 10, 0, false, "same"},
                     {"01/06/26", 10, 0, false, "other"}});
    auto view = records.View();
    // The ref takes the fields as they are now, before the changes below, along with the position
    // given.
    RecordRef ref = RefOf(records.records[2], 2);
    // The R mark is not among the compared fields, so a record is still found after being
    // reconciled.
    records.records[2].reconciled[0] = 'R';
    EXPECT_EQ(FindRecord(view, ref), 2);
    // Bytes after a text's end are no part of the record's fields.
    records.records[2].description[60] = 'z';
    EXPECT_EQ(FindRecord(view, ref), 2);
    ref.position = 7;  // moved: found by its fields, being the only such record
    EXPECT_EQ(FindRecord(view, ref), 2);
    // Two identical records and the place no longer right: neither is taken.
    RecordRef twin = RefOf(records.records[0], 0);
    // Both twins have the same fields; here the stored position settles which one is meant.
    EXPECT_EQ(FindRecord(view, twin), 0);
    // Position 2 holds a different record, so only the fields are left, and they fit two records.
    // The result is -1 rather than a guess.
    twin.position = 2;
    EXPECT_EQ(FindRecord(view, twin), -1);
    // One changed field is enough to lose the record, even though its position is right again.
    records.records[2].number[0] = '1';
    ref.position = 2;
    EXPECT_EQ(FindRecord(view, ref), -1);
}

TEST(ReconcileMarks, UndoTakesAwayExactlyTheMarksSetAndTheirBytes) {
    Records records({{"01/01/26", 0, 100, true, "opening"},
                     {"01/05/26", 10, 0, false, "a"},
                     {"01/06/26", 20, 0, false, "b"},
                     {"01/07/26", 30, 0, false, "c"},
                     {"01/08/26", 40, 0, false, "d"}});
    // Marking writes "R" and its terminator over both bytes, so undoing has to bring back this
    // second byte as well as clear the letter.
    records.records[2].reconciled[1] = 0x7f;  // an odd byte an older file left there
    // A full copy, to compare every byte of the records after the undo.
    const std::vector<TransRecord> before = records.records;
    // Returns a mark only for the records it changed. Position 0 is asked for but already
    // reconciled, so undoing must not touch it.
    auto marks = MarkReconciled(records.Edit(), {0, 1, 2, 3, 4});
    ASSERT_EQ(marks.size(), 4u);  // the opening balance was reconciled already
    for (const TransRecord& r : records.records) EXPECT_EQ(std::memcmp(r.reconciled, "R", 2), 0);

    UndoMarksResult undone = UndoReconcileMarks(records.Edit(), marks);
    EXPECT_EQ(undone.restored, 4u);
    EXPECT_TRUE(undone.leftAlone.empty());
    // Whole records are compared, which also shows that undoing altered nothing outside the mark.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::memcmp(&records.records[i], &before[i], sizeof before[i]), 0) << i;

    // Marked again; then "c" edited, "d" unmarked by hand and "a" moved.
    marks = MarkReconciled(records.Edit(), {1, 2, 3, 4});
    records.records[3].payment = 31;
    // Just the first byte is cleared, as when the user takes the mark off; "d" keeps its fields
    // but has no R to undo.
    records.records[4].reconciled[0] = 0;
    // "a" and "b" change places, so their stored positions are wrong and they have to be found by
    // their fields.
    std::swap(records.records[1], records.records[2]);
    undone = UndoReconcileMarks(records.Edit(), marks);
    // "a" and "b" are restored. "c" no longer matches its fields and "d" is no longer marked, so
    // both are reported and left as they are.
    EXPECT_EQ(undone.restored, 2u);
    ASSERT_EQ(undone.leftAlone.size(), 2u);
    // The entries left alone carry the position noted when the mark was set, in the order of
    // marking.
    EXPECT_EQ(undone.leftAlone[0].record.position, 3u);
    EXPECT_EQ(undone.leftAlone[1].record.position, 4u);
    // The old bytes follow the record, not the place: "b", now at position 1, gets its odd second
    // byte back.
    EXPECT_EQ(std::memcmp(records.records[1].reconciled, before[2].reconciled, 2), 0);
    EXPECT_EQ(std::memcmp(records.records[2].reconciled, before[1].reconciled, 2), 0);
    EXPECT_TRUE(IsReconciled(records.records[3]));  // changed since: its mark stays
}
