// Two accounts open in one process: each is its own object, and saving one
// touches neither the other's files nor the other's state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "storage/account_file.h"
#include "storage/acct_info.h"
#include "storage/open_account.h"
#include "win/storage/storage_files.h"

namespace {

// Everything of an account a save could change by mistake.
struct Snapshot {
    std::string header, records, setAside;
    std::string texts[AcctInfoStringCount];
    bool changed = false, saveFailed = false, textsUnknown = false, open = false;
    size_t count = 0;
    double opening = 0, ending = 0;

    explicit Snapshot(const Account& account) {
        header.assign(reinterpret_cast<const char*>(&account.header), sizeof account.header);
        for (TransNode* n = account.ledger.head; n; n = n->next)
            records.append(reinterpret_cast<const char*>(&n->record), sizeof n->record);
        for (const TransRecord& kept : account.ledger.setAside)
            setAside.append(reinterpret_cast<const char*>(&kept), sizeof kept);
        for (int i = 0; i < AcctInfoStringCount; ++i) texts[i] = account.info.strings[i];
        changed = account.ledger.Modified();
        saveFailed = account.saveFailed;
        textsUnknown = account.info.unknown;
        open = account.ledger.accountOpen;
        count = account.ledger.Count();
        opening = account.ledger.openingBalance;
        ending = account.ledger.endingBalance;
    }
    void ExpectSame(const Snapshot& other, const char* when) const {
        EXPECT_EQ(header, other.header) << when;
        EXPECT_EQ(records, other.records) << when;
        EXPECT_EQ(setAside, other.setAside) << when;
        for (int i = 0; i < AcctInfoStringCount; ++i)
            EXPECT_EQ(texts[i], other.texts[i]) << when << ", text " << i;
        EXPECT_EQ(changed, other.changed) << when;
        EXPECT_EQ(saveFailed, other.saveFailed) << when;
        EXPECT_EQ(textsUnknown, other.textsUnknown) << when;
        EXPECT_EQ(open, other.open) << when;
        EXPECT_EQ(count, other.count) << when;
        EXPECT_EQ(opening, other.opening) << when;
        EXPECT_EQ(ending, other.ending) << when;
    }
};

// Opens path into account as Open Account does, its side file texts included.
void Open(Account& account, const std::string& path) {
    ASSERT_TRUE(CopyToBuffer(account.path, path.c_str()));
    ASSERT_TRUE(LoadAccount(path.c_str(), account).loaded) << path;
    LoadAcctInfo(path.c_str(), account.info);
    account.ledger.Recalculate();
    account.ledger.accountOpen = true;
}

void Rename(Account& account, const char* name) {
    std::memset(account.header.accountName, 0, sizeof account.header.accountName);
    std::memcpy(account.header.accountName, name, std::strlen(name));
}

TEST(TwoAccounts, SavingOneLeavesTheOtherFilesAndStateAsTheyWere) {
    TempFolder folder;
    const std::string alphaPath = folder / "CHECK1.CKB", betaPath = folder / "CHECK2.CKB";
    WriteBytes(alphaPath, AccountBytes("Alpha", 3));
    WriteBytes(betaPath, AccountBytes("Beta", 5));
    AcctInfoTexts alphaTexts, betaTexts;
    alphaTexts.strings[0] = "First Bank";
    betaTexts.strings[0] = "Second Bank";
    ASSERT_TRUE(SaveAcctInfo(alphaPath.c_str(), alphaTexts));
    ASSERT_TRUE(SaveAcctInfo(betaPath.c_str(), betaTexts));

    Account alpha, beta;
    Open(alpha, alphaPath);
    Open(beta, betaPath);
    ASSERT_EQ(alpha.ledger.Count(), 3u);
    ASSERT_EQ(beta.ledger.Count(), 5u);
    EXPECT_EQ(alpha.info.strings[0], "First Bank");
    EXPECT_EQ(beta.info.strings[0], "Second Bank");

    // The other account holds an unsaved change of its own: neither the save
    // of the first writes it nor does it clear its mark.
    std::strcpy(beta.ledger.head->record.description, "Beta's own edit");
    beta.ledger.MarkModified();
    const Snapshot betaBefore(beta);
    const std::string betaFile = ReadBytes(betaPath), betaSide = ReadBytes(folder / "CHECK2I.CKB");

    std::strcpy(alpha.ledger.tail->record.description, "Alpha's edit");
    Rename(alpha, "Alpha Renamed");
    alpha.info.strings[1] = "Main Street";
    alpha.ledger.MarkModified();
    SaveResult saved = SaveAccount(alpha);
    ASSERT_TRUE(saved.saved);
    EXPECT_FALSE(alpha.ledger.Modified());

    EXPECT_EQ(ReadBytes(betaPath), betaFile);
    EXPECT_EQ(ReadBytes(folder / "CHECK2I.CKB"), betaSide);
    Snapshot(beta).ExpectSame(betaBefore, "after the first account's save");

    // The first account's files hold its change, read back into a third object.
    Account reread;
    Open(reread, alphaPath);
    Snapshot(reread).ExpectSame(Snapshot(alpha), "the first account read back");
    EXPECT_STREQ(reread.header.accountName, "Alpha Renamed");
    EXPECT_EQ(reread.info.strings[1], "Main Street");

    // And the other way round: the second account's save writes its own edit
    // to its own files only.
    const std::string alphaFile = ReadBytes(alphaPath), alphaSide = ReadBytes(folder / "CHECK1I.CKB");
    const Snapshot alphaAfter(alpha);
    ASSERT_TRUE(SaveAccount(beta).saved);
    EXPECT_EQ(ReadBytes(alphaPath), alphaFile);
    EXPECT_EQ(ReadBytes(folder / "CHECK1I.CKB"), alphaSide);
    Snapshot(alpha).ExpectSame(alphaAfter, "after the second account's save");
    Account betaReread;
    Open(betaReread, betaPath);
    EXPECT_STREQ(betaReread.ledger.head->record.description, "Beta's own edit");
    EXPECT_STREQ(betaReread.header.accountName, "Beta");
}

// A failed save of one account marks that one unsaved, not the other.
TEST(TwoAccounts, AFailedSaveMarksOnlyItsOwnAccount) {
    TempFolder folder;
    const std::string alphaPath = folder / "CHECK1.CKB", betaPath = folder / "CHECK2.CKB";
    WriteBytes(alphaPath, AccountBytes("Alpha", 2));
    WriteBytes(betaPath, AccountBytes("Beta", 2));
    Account alpha, beta;
    Open(alpha, alphaPath);
    Open(beta, betaPath);
    const Snapshot betaBefore(beta);
    // A folder where the first account's file was: its save cannot replace it.
    ASSERT_TRUE(DeleteFileA(alphaPath.c_str()));
    ASSERT_TRUE(MakeFolder(alphaPath));
    alpha.ledger.MarkModified();
    SaveResult failed = SaveAccount(alpha);
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(alpha.saveFailed);
    EXPECT_TRUE(alpha.ledger.Modified());
    Snapshot(beta).ExpectSame(betaBefore, "after the other account's failed save");
    EXPECT_TRUE(SaveAccount(beta).saved);
    EXPECT_FALSE(beta.saveFailed);
    EXPECT_TRUE(alpha.saveFailed);
}

}  // namespace
