#pragma once
// The list from which an existing account is picked (open and delete), and
// the account files it is built from.
#include <string>
#include <vector>

struct AccountEntry {
    std::string name;      // accountName as stored in the file's header
    std::string path;      // full path
    std::string fileName;  // without the folder
};

struct AccountList {
    explicit AccountList(const char* listTitle) : title(listTitle) {}
    std::string title;  // ListTitleOpen or ListTitleDelete
    std::vector<AccountEntry> entries;
    int count = 0;
    int selection = 1;  // 1-based
    int result = 3;     // 1 confirmed, 3 otherwise
};

extern const char* const ListTitleOpen;    // "OPEN EXISTING ACCOUNT"
extern const char* const ListTitleDelete;  // "DELETE EXISTING ACCOUNT"

// Every account file that exists: the known paths first ("CHECK1.CKB",
// "SAMPLE.CKB"), then the further accounts found in the data folder.
std::vector<std::string> ExistingAccountFiles();
int CountAccountFiles();

void BuildAccountList(AccountList& list);
void ShowAccountList(AccountList& list);
// The account a list picked.
struct PickedAccount {
    std::string path;  // "" when there is none
    std::string name;
    std::string fileName;
};
// The entry at `selection` (an empty path when there is none).
PickedAccount GetPickedAccount(const AccountList& list);
