/*
 * Composes the messages about a damaged account file or Account Info file. Each notice starts with
 * what was lost and picks its ending by what became of the original. NotKept leaves the switch and
 * is answered by the return after it, which adds the cause and what happens to the file next.
 */
#include "storage/damaged_file_notices.h"

#include "storage/acct_info.h"

const char* const TornRecordCaption = "Incomplete Transaction";
const char* const DamagedAcctInfoCaption = "Damaged Account Info";

namespace {
const char* const ReadOnlyText =
    "The account is on read-only media, so nothing is written: the file stays as it is.";

// The Account Info dialog's labels, in text order.
const char* const InfoLabels[AcctInfoStringCount] = {
    "Financial Institution", "Address", "Phone", "Account #", "Account Type", "Interest Rate", "Notes"};

// An account without a name is called by its file name alone.
std::string Who(const std::string& accountName, const std::string& fileName) {
    return accountName.empty() ? fileName : accountName + " (" + fileName + ")";
}

// Texts are read in order from the first, so the lost ones are the labels from textsRead to the
// end.
std::string LostTexts(int textsRead) {
    if (textsRead <= 0) return "none of its texts could be read.";
    std::string list;
    for (int i = textsRead; i < AcctInfoStringCount; ++i) {
        // With 4 texts read the list is "Account Type, Interest Rate and Notes"; with 6 it is
        // "Notes" alone, which takes "is" below.
        if (i > textsRead) list += i + 1 == AcctInfoStringCount ? " and " : ", ";
        list += InfoLabels[i];
    }
    return list + (textsRead + 1 == AcctInfoStringCount ? " is empty." : " are empty.");
}
}  // namespace

std::string TornRecordNotice(const std::string& accountName, const std::string& fileName,
                             const KeptOriginal& kept) {
    std::string lead = "The last transaction of " + Who(accountName, fileName) + " is incomplete";
    const std::string opens = "The account opens with its complete transactions";
    switch (kept.result) {
    case KeptOriginal::Kept:
        return lead + "; the file as it was is kept in CKdata\\Backup as " + kept.name + ".\n" + opens + ".";
    case KeptOriginal::ReadOnlyMedia: return lead + ". " + ReadOnlyText + "\n" + opens + ".";
    case KeptOriginal::NotKept: break;
    }
    // The cause is already a sentence, so no full stop is added after it. Only this ending urges a
    // copy, because here the next save loses the incomplete record for good.
    return lead + ", and the file as it was could not be kept in CKdata\\Backup: " + kept.cause + "\n" + opens +
           "; its next save leaves the incomplete one out, so copy " + fileName +
           " elsewhere first if you need it.";
}

std::string DamagedAcctInfoNotice(const std::string& accountName, const std::string& sideFileName, int textsRead,
                                  const KeptOriginal& kept) {
    // LostTexts is called only when at least one text is missing, as its list would otherwise be
    // empty.
    std::string lead = textsRead >= AcctInfoStringCount
                           ? "The Account Info file of " + Who(accountName, sideFileName) +
                                 " is damaged, but every text in it could be read."
                           : "The Account Info of " + Who(accountName, sideFileName) +
                                 " could not be read in full: " + LostTexts(textsRead);
    switch (kept.result) {
    case KeptOriginal::Kept: return lead + "\nThe file as it was is kept in CKdata\\Backup as " + kept.name + ".";
    case KeptOriginal::ReadOnlyMedia: return lead + "\n" + ReadOnlyText;
    case KeptOriginal::NotKept: break;
    }
    return lead + "\nThe file as it was could not be kept in CKdata\\Backup: " + kept.cause +
           " It stays as it is until you change the Account Info.";
}
