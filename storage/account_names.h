#pragma once
// File names of account files in the data folder: which ".CKB" files are
// accounts, the order they are listed in, and which name a new account gets.
// Plain logic over file names; the folder is read elsewhere.
#include <functional>
#include <string>
#include <vector>

// True for "NAME.CKB" (any letter case) with a non-empty stem.
bool HasAccountExtension(const std::string& fileName);
// A ".CKB" name whose stem ends in "I" is the form of an account-info side
// file ("CHECK1I.CKB" beside "CHECK1.CKB"); such names are never accounts.
bool IsSideFileName(const std::string& fileName);
bool SameFileName(const std::string& a, const std::string& b);  // case-insensitive
// Order of the further accounts: case-insensitive, digit runs by value
// ("CHECK2.CKB" before "CHECK10.CKB"); ties by plain byte order.
bool ListsBefore(const std::string& a, const std::string& b);

// From the names found in the data folder: the further account files
// (not side files, not one of the known names), in list order.
std::vector<std::string> FurtherAccountNames(const std::vector<std::string>& folderNames,
                                             const std::vector<std::string>& knownNames);

// Candidate file names for a new account: "CHECK1.CKB", "CHECK2.CKB", ...
constexpr int MaxAccountNumber = 999;
std::string CandidateAccountName(int n);

struct FolderProbe {
    std::function<bool(const std::string& fileName)> exists;
    // True when the file exists and starts with the account marker byte.
    std::function<bool(const std::string& fileName)> isAccountFile;
};
// The first candidate that is free: no file of that name, and its side-file
// name is not taken by an account file.  "" when every candidate is taken.
std::string FirstFreeAccountName(const FolderProbe& probe);
std::string SideFileName(const std::string& fileName);
