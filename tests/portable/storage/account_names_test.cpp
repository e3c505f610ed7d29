// Which ".CKB" files are accounts, their order, and the name a new account gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "storage/account_names.h"

// Both checks look at the end of the name and ignore case. A side file also passes the account
// check, so code that lists accounts has to sort side files out itself. "I.CKB" counts as a side
// file with nothing before the I, while ".CKB" is refused because no name precedes the extension.
TEST(AccountNames, SideFileNamesAreRecognised) {
    struct Case {
        const char* name;
        bool account;
        bool side;
    } cases[] = {
        {"CHECK1.CKB", true, false},  {"check1.ckb", true, false},   {"CHECK1I.CKB", true, true},
        {"SAMPLEI.CKB", true, true},  {"sidei.ckb", true, true},     {".CKB", false, false},
        {"CHECK1.TXT", false, false}, {"CHECK1.CKBX", false, false}, {"I.CKB", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasAccountExtension(c.name), c.account) << c.name;
        EXPECT_EQ(IsSideFileName(c.name), c.side) << c.name;
    }
    EXPECT_EQ(SideFileName("CHECK7.CKB"), "CHECK7I.CKB");
    EXPECT_EQ(SideFileName("C:\\x\\CKdata\\SAMPLE.CKB"), "C:\\x\\CKdata\\SAMPLEI.CKB");
}

TEST(AccountNames, FurtherAccountsLeaveOutKnownNamesAndSideFilesInAStableOrder) {
    std::vector<std::string> folder = {"CHECK10.CKB", "check1.ckb", "CHECK2I.CKB", "CHECK2.CKB",  "SAMPLE.CKB",
                                       "notes.txt",   "Alpha.CKB",  "CHECK3.ckb",  "CHECK1I.CKB", "SAMPLEI.CKB"};
    // Of the ten folder entries, two are known accounts, three are side files and one is a text
    // file, which leaves four. The known "CHECK1.CKB" also removes "check1.ckb", so known names
    // are matched without regard to case.
    std::vector<std::string> expected = {"Alpha.CKB", "CHECK2.CKB", "CHECK3.ckb", "CHECK10.CKB"};
    EXPECT_EQ(FurtherAccountNames(folder, {"CHECK1.CKB", "SAMPLE.CKB"}), expected);
    // The result must not depend on the order in which a folder listing delivers its names.
    std::reverse(folder.begin(), folder.end());
    EXPECT_EQ(FurtherAccountNames(folder, {"CHECK1.CKB", "SAMPLE.CKB"}), expected);
}

TEST(AccountNames, ListOrderComparesNumbersByValue) {
    // Compared as plain text, CHECK10 would come first because '1' is below '2'; by value 2 is
    // below 10.
    EXPECT_TRUE(ListsBefore("CHECK2.CKB", "CHECK10.CKB"));
    EXPECT_FALSE(ListsBefore("CHECK10.CKB", "CHECK2.CKB"));
    EXPECT_TRUE(ListsBefore("check2.ckb", "CHECK3.CKB"));
    EXPECT_TRUE(ListsBefore("CHECK02.CKB", "CHECK3.CKB"));
    // A name never lists before itself, which std::sort requires of a comparison.
    EXPECT_FALSE(ListsBefore("CHECK3.CKB", "CHECK3.CKB"));
    // Names equal but for case still get one fixed order.
    EXPECT_NE(ListsBefore("a.CKB", "A.CKB"), ListsBefore("A.CKB", "a.CKB"));
}

namespace {
FolderProbe ProbeOf(const std::set<std::string>& files, const std::set<std::string>& accounts) {
    FolderProbe probe;
    // Both lambdas hold copies of their sets, so the probe stays usable after the temporaries at
    // the call are gone. The lookup is by exact case.
    probe.exists = [files](const std::string& n) { return files.count(n) > 0; };
    probe.isAccountFile = [accounts](const std::string& n) { return accounts.count(n) > 0; };
    return probe;
}
}  // namespace

TEST(AccountNames, NewAccountGetsTheFirstFreeName) {
    EXPECT_EQ(FirstFreeAccountName(ProbeOf({}, {})), "CHECK1.CKB");
    // A side file left behind by a deleted account is no obstacle: it is read.
    EXPECT_EQ(FirstFreeAccountName(ProbeOf({"CHECK1I.CKB"}, {})), "CHECK1.CKB");
    EXPECT_EQ(FirstFreeAccountName(ProbeOf({"CHECK1.CKB", "CHECK1I.CKB"}, {})), "CHECK2.CKB");
    // The gap at 2 is filled before any number above 3 is tried.
    EXPECT_EQ(FirstFreeAccountName(ProbeOf({"CHECK1.CKB", "CHECK3.CKB"}, {})), "CHECK2.CKB");
    // An account file where the new account's side file would go is never overwritten.
    EXPECT_EQ(FirstFreeAccountName(ProbeOf({"CHECK1.CKB", "CHECK2I.CKB"}, {"CHECK2I.CKB"})), "CHECK3.CKB");
}

TEST(AccountNames, NoNameWhenEveryCandidateIsTaken) {
    std::set<std::string> all;
    for (int n = 1; n <= MaxAccountNumber; n++) all.insert(CandidateAccountName(n));
    EXPECT_EQ(FirstFreeAccountName(ProbeOf(all, {})), "");
    // Freeing just the highest number shows that the search includes MaxAccountNumber itself, and
    // that the empty result above meant no name was left.
    all.erase(CandidateAccountName(MaxAccountNumber));
    EXPECT_EQ(FirstFreeAccountName(ProbeOf(all, {})), CandidateAccountName(MaxAccountNumber));
}
