// The file name of a new account, chosen by the program in CKdata.
#include <windows.h>

#include <string>

#include "storage/app_paths.h"
#include "win_base/message_box.h"
#include "storage/account_file.h"
#include "workflows/account_file_probe.h"
#include "storage/account_names.h"
#include "workflows/workflow_steps.h"

namespace {
// One place in the buffer is taken by the terminating null.
constexpr size_t LongestFilePath = PathBufferSize - 1;  // what the path buffers hold

// A name equal to that of the second known account file gives that file's own path, which need not
// lie in the data folder; other names are put in the data folder.
std::string DataFolderFile(const std::string& fileName) {
    if (AccountPaths[1][0] && SameFileName(fileName, AccountFileNames[1])) return AccountPaths[1];
    return DataFolderPath + fileName;
}
}  // namespace

bool PickNewAccountFile(Account& account) {
    FolderProbe probe;
    // Both probes go through DataFolderFile, as the final path does, so the name found free is
    // tested at the very place it will be used.
    probe.exists = [](const std::string& name) { return FileExists(DataFolderFile(name).c_str()); };
    probe.isAccountFile = [](const std::string& name) {
        return LooksLikeAccountFile(DataFolderFile(name).c_str());
    };
    std::string name = FirstFreeAccountName(probe);
    if (name.empty()) {
        ShowInfo(
            "No more accounts can be created: every account file name in the CKdata folder "
            "is taken.\nDelete an account you no longer need and try again.",
            "Create New Account");
        return false;
    }
    std::string path = DataFolderFile(name);
    // The side file's path must fit the buffers as well, so it is measured before the account's
    // own path is accepted.
    if (SideFileName(path).size() > LongestFilePath || !CopyToBuffer(account.path, path.c_str())) {
        CopyToBuffer(account.path, "");
        ShowInfo(
            "The CKdata folder lies too deep in the drive's folders for a new account file.\n"
            "Move Tillory to a folder with a shorter path and try again.",
            "Create New Account");
        return false;
    }
    return true;
}
