// The rows of the "reconcile" file: what Later and the history keep comes
// back as it was; damaged rows are refused with their line.
#include <gtest/gtest.h>

#include "storage/reconcile_state.h"

namespace {
// Builds a state that yields every kind of row with values at the edges: a negative balance, the
// balance 999999999, a check value with all 64 bits set, and a reconciliation without marks beside
// one with two.
ReconcileState Sample() {
    ReconcileState state;
    state.later.kept = true;
    state.later.statement = {"20260228", -123456};
    state.later.showLater = true;
    state.later.ticks = {{4, "20260203", 0x0123456789abcdefull}, {9, "20260227", 0xffffffffffffffffull}};
    ReconcileDone done;
    done.statement = {"20260131", 999999999};
    done.doneAt = "2026-02-03 18:04:59";
    ReconcileMark mark;
    mark.record = {0, "20260102", 1};
    mark.before[1] = 0x7f;
    // Both entries start as copies of the same mark. Only the second is changed afterwards, so a
    // mix-up of their order would show.
    done.marks = {mark, mark};
    done.marks[1].record.position = 17;
    done.marks[1].before[0] = ' ';
    state.history = {done, done};
    // Clearing the copy's marks gives it a count of 0, so no mark row may follow it.
    state.history[1].marks.clear();
    return state;
}
}  // namespace

TEST(ReconcileState, RowsComeBackAsWritten) {
    ReconcileState state = Sample();
    ReconcileRows rows = EncodeReconcileRows(state);
    // The 2 is the line number given to the first row, which the messages for damaged rows count
    // from.
    ReconcileRowsDecoded back = DecodeReconcileRows(rows, 2);
    ASSERT_TRUE(back.ok) << back.message;
    // Encoding again compares every written field at once. The single checks below are still
    // needed, because a field dropped by both directions would pass here.
    EXPECT_EQ(EncodeReconcileRows(back.state), rows);
    const ReconcileState& s = back.state;
    EXPECT_TRUE(s.later.kept && s.later.showLater);
    EXPECT_EQ(s.later.statement.ending, -123456);
    ASSERT_EQ(s.later.ticks.size(), 2u);
    EXPECT_EQ(s.later.ticks[1].fingerprint, 0xffffffffffffffffull);
    ASSERT_EQ(s.history.size(), 2u);
    ASSERT_EQ(s.history[0].marks.size(), 2u);
    EXPECT_EQ(s.history[0].marks[1].record.position, 17u);
    EXPECT_EQ(s.history[0].marks[1].before[0], ' ');
    EXPECT_EQ(s.history[0].marks[0].before[1], 0x7f);
    EXPECT_TRUE(s.history[1].marks.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"later", "20260228", "-123456", "1"}));
    // The kept statement and its two ticks fill rows 0 to 2, so the first reconciliation is row 3
    // and its marks are rows 4 and 5. The count of marks stands before the time.
    EXPECT_EQ(rows[3],
              (std::vector<std::string>{"reconciled", "20260131", "999999999", "2", "2026-02-03 18:04:59"}));
    // The position is written in decimal, the check value padded to 16 lower-case hex digits, and
    // the two earlier bytes in order as four hex digits: 0x00 and 0x7f give "007f".
    EXPECT_EQ(rows[4], (std::vector<std::string>{"mark", "0", "20260102", "0000000000000001", "007f"}));

    ReconcileState empty;
    EXPECT_TRUE(EncodeReconcileRows(empty).empty());
    // No rows at all is a valid, empty state and not damage.
    EXPECT_TRUE(DecodeReconcileRows({}, 2).ok);
}

TEST(ReconcileState, DamagedRowsAreRefusedWithTheirLine) {
    using R = std::vector<std::string>;
    const R later{"later", "20260228", "100", "0"};
    const R tick{"tick", "3", "20260201", "00000000000000aa"};
    const R done{"reconciled", "20260131", "100", "1", "2026-02-03 18:04:59"};
    const R mark{"mark", "3", "20260102", "00000000000000aa", "0000"};
    // Several cases sit just past a limit. "20260230" has eight digits but names no real day,
    // while "2026022" is a digit short. "1000000000" is one more than the 999999999 that Sample
    // carries through unharmed. Upper-case hex digits are refused too, so each check value has one
    // spelling.
    struct Case {
        ReconcileRows rows;
        const char* message;
    } cases[] = {
        {{R{}}, "line 2: an empty row"},
        {{R{"sums", "1"}}, "line 2: unknown row \"sums\""},
        {{tick}, "line 2: a tick outside the kept statement"},
        {{later, later}, "line 3: a second kept statement"},
        {{done, mark, later}, "line 4: the kept statement after the reconciliations"},
        {{done, mark, tick}, "line 4: a tick outside the kept statement"},
        {{R{"later", "20260228", "100"}}, "line 2: \"later\" has 3 fields, 4 expected"},
        {{R{"later", "20260230", "100", "0"}}, "line 2: the statement date is not a date"},
        {{R{"later", "2026022", "100", "0"}}, "line 2: the statement date is not a date"},
        {{R{"later", "20260228", "1.00", "0"}}, "line 2: the ending balance is not a number of cents"},
        {{R{"later", "20260228", "1000000000", "0"}}, "line 2: the ending balance is not a number of cents"},
        {{R{"later", "20260228", "-", "0"}}, "line 2: the ending balance is not a number of cents"},
        {{R{"later", "20260228", "5", "yes"}}, "line 2: \"show later\" is neither 0 nor 1"},
        {{later, R{"tick", "-3", "20260201", "00000000000000aa"}},
         "line 3: the record's position is not a number"},
        {{later, R{"tick", "3", "2026020", "00000000000000aa"}}, "line 3: the record's date is not a date"},
        {{later, R{"tick", "3", "20260201", "00000000000000AA"}},
         "line 3: the record's check value is not 16 hex digits"},
        {{later, R{"tick", "3", "20260201", "aa"}}, "line 3: the record's check value is not 16 hex digits"},
        {{done}, "line 3: 1 marked records missing at the end"},
        {{done, later}, "line 3: 1 marked records missing before this row"},
        {{done, mark, mark}, "line 4: a marked record outside a reconciliation's count"},
        {{mark}, "line 2: a marked record outside a reconciliation's count"},
        {{done, R{"mark", "3", "20260102", "00000000000000aa", "00"}},
         "line 3: the mark's earlier bytes are not 4 hex digits"},
        {{done, R{"mark", "3", "20260102", "00000000000000aa", "5200"}},
         "line 3: the mark's earlier bytes are a mark already"},
        {{R{"reconciled", "20260131", "100", "x", "2026-02-03 18:04:59"}}, "line 2: the count is not a number"},
        {{R{"reconciled", "20260131", "100", "0", "2026-02-03"}},
         "line 2: the time it was done is not yyyy-mm-dd hh:mm:ss"},
        {{R{"reconciled", "20260131", "100", "0", "2026-02-03T18:04:59"}},
         "line 2: the time it was done is not yyyy-mm-dd hh:mm:ss"},
    };
    for (const Case& c : cases) {
        ReconcileRowsDecoded decoded = DecodeReconcileRows(c.rows, 2);
        EXPECT_FALSE(decoded.ok) << c.message;
        EXPECT_EQ(decoded.message, c.message);
    }
}
