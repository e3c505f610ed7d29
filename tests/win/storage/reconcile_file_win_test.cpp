// The "reconcile" file beside an account: what is saved loads back; a file
// that is whole but whose rows cannot be read is said, with its line, and
// left as it is.
#include <gtest/gtest.h>

#include "storage/read_only_media.h"
#include "storage/reconcile_file_win.h"
#include "storage/replace_file_win.h"
#include "win/storage/storage_files.h"

namespace {
class ReconcileFileWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearFileFaultPlan();
        SetReadOnlyMedia(false);
        account = folder / "CHECK1.CKB";
        WriteBytes(account, "account bytes");
    }
    void TearDown() override { SetReadOnlyMedia(false); }
    TempFolder folder;
    std::string account;
};
}  // namespace

TEST_F(ReconcileFileWinTest, SavedStateLoadsBack) {
    ReconcileFileLoad none = LoadReconcileFile(account, "20270101");
    EXPECT_TRUE(none.message.ok);
    EXPECT_TRUE(none.maySave);
    EXPECT_FALSE(none.state.later.kept);

    ReconcileState state;
    state.later.kept = true;
    state.later.statement = {"20261231", 12345};
    state.later.ticks = {{3, "20261201", 0xabcull}};
    ReconcileDone done;
    done.statement = {"20261130", -5};
    done.doneAt = "2026-12-02 09:30:00";
    done.marks.resize(1);
    done.marks[0].record = {1, "20261101", 7};
    state.history.push_back(done);
    Outcome saved = SaveReconcileFile(account, state);
    ASSERT_TRUE(saved.ok) << saved.text;
    EXPECT_EQ(ReadBytes(folder / "CHECK1-reconcile.txt"), EncodeReconcileFile(state));

    ReconcileFileLoad loaded = LoadReconcileFile(account, "20270101");
    EXPECT_TRUE(loaded.message.ok) << loaded.message.text;
    EXPECT_EQ(EncodeReconcileRows(loaded.state), EncodeReconcileRows(state));
    EXPECT_EQ(ReadBytes(account), "account bytes");
}

TEST_F(ReconcileFileWinTest, UnreadableRowsAreSaidAndTheFileLeftAlone) {
    // Whole as a file (its check value agrees), but a mark without its reconciliation.
    std::string bytes =
        EncodeAdditionFile("reconcile", 1, {{"mark", "1", "20261101", "0000000000000007", "0000"}});
    WriteBytes(folder / "CHECK1-reconcile.txt", bytes);
    ReconcileFileLoad load = LoadReconcileFile(account, "20270101");
    EXPECT_FALSE(load.maySave);
    EXPECT_FALSE(load.message.ok);
    EXPECT_NE(load.message.text.find("CHECK1-reconcile.txt"), std::string::npos) << load.message.text;
    EXPECT_NE(load.message.text.find("line 2: a marked record outside a reconciliation's count"),
              std::string::npos)
        << load.message.text;
    EXPECT_TRUE(load.state.history.empty());
    EXPECT_EQ(ReadBytes(folder / "CHECK1-reconcile.txt"), bytes);
}
