/*
 * Checks the wording shown when an account's files are found damaged. One notice concerns the
 * Account Info side file and names the texts that were lost; the other concerns a last transaction
 * cut short. Both take a KeptOriginal, which says whether the damaged file was kept, lies on
 * read-only media or could not be kept, and their closing sentences follow from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/damaged_file_notices.h"

namespace {

KeptOriginal KeptAs(const char* name) {
    KeptOriginal kept;
    kept.result = KeptOriginal::Kept;
    kept.name = name;
    return kept;
}
KeptOriginal OnReadOnlyMedia() {
    KeptOriginal kept;
    kept.result = KeptOriginal::ReadOnlyMedia;
    return kept;
}
// Sets no result, so it relies on a fresh KeptOriginal meaning that nothing was kept; the cause is
// then quoted in the notice.
KeptOriginal NotKept(const char* cause) {
    KeptOriginal kept;
    kept.cause = cause;
    return kept;
}

TEST(DamagedFileNotices, AccountInfoSaysWhichTextsAreLostAndWhereTheFileIs) {
    struct Case {
        const char* account;
        int textsRead;
        KeptOriginal kept;
        const char* expected;
    };
    // The texts are read in a fixed order, and the count alone tells which are lost: with 3 of 7
    // read the last four are named, with 6 only Notes, and the verb turns singular. With 0 a
    // general phrase replaces the list, and with 7 nothing is lost. An empty account name leaves
    // the file name standing without brackets.
    const Case cases[] = {
        {"Household", 3, KeptAs("CHECK1-damaged-2027-01-01I.CKB"),
         "The Account Info of Household (CHECK1I.CKB) could not be read in full: Account #, Account Type, "
         "Interest "
         "Rate and Notes are empty.\nThe file as it was is kept in CKdata\\Backup as "
         "CHECK1-damaged-2027-01-01I.CKB."},
        {"Household", 6, OnReadOnlyMedia(),
         "The Account Info of Household (CHECK1I.CKB) could not be read in full: Notes is empty.\nThe account is "
         "on "
         "read-only media, so nothing is written: the file stays as it is."},
        {"", 0, NotKept("CKdata\\Backup is a file, not a folder."),
         "The Account Info of CHECK1I.CKB could not be read in full: none of its texts could be read.\nThe file "
         "as "
         "it was could not be kept in CKdata\\Backup: CKdata\\Backup is a file, not a folder. It stays as it is "
         "until "
         "you change the Account Info."},
        // Every text read: the file is damaged, its Account Info is not cut short.
        {"Household", 7, KeptAs("CHECK1-damaged-2027-01-01-2I.CKB"),
         "The Account Info file of Household (CHECK1I.CKB) is damaged, but every text in it could be read.\nThe "
         "file as it was is kept in CKdata\\Backup as CHECK1-damaged-2027-01-01-2I.CKB."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DamagedAcctInfoNotice(c.account, "CHECK1I.CKB", c.textsRead, c.kept), c.expected) << c.textsRead;
}

TEST(DamagedFileNotices, ATornTransactionNamesTheAccountAndWhereTheFileIs) {
    struct Case {
        KeptOriginal kept;
        const char* expected;
    };
    // Only the failed copy adds the advice to copy the file first, because the next save drops the
    // incomplete record and no kept original would hold it. The comparison is exact, including the
    // line break.
    const Case cases[] = {
        {KeptAs("CHECK1-damaged-2027-01-01.CKB"),
         "The last transaction of Household (CHECK1.CKB) is incomplete; the file as it was is kept in "
         "CKdata\\Backup as CHECK1-damaged-2027-01-01.CKB.\nThe account opens with its complete transactions."},
        {OnReadOnlyMedia(),
         "The last transaction of Household (CHECK1.CKB) is incomplete. The account is on read-only media, so "
         "nothing is written: the file stays as it is.\nThe account opens with its complete transactions."},
        {NotKept("The disk is full."),
         "The last transaction of Household (CHECK1.CKB) is incomplete, and the file as it was could not be kept "
         "in CKdata\\Backup: The disk is full.\nThe account opens with its complete transactions; its next save "
         "leaves the incomplete one out, so copy CHECK1.CKB elsewhere first if you need it."},
    };
    for (const Case& c : cases) EXPECT_EQ(TornRecordNotice("Household", "CHECK1.CKB", c.kept), c.expected);
}

}  // namespace
