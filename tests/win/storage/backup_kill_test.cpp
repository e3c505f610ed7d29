// The daily backup ended by a kill at each of its steps: the copy of the day
// is never offered for restoring unless it is whole, and the next save makes
// a whole one.  The backup runs in a child process (this program, running the
// disabled test below), which really ends at the chosen step.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/dates.h"
#include "storage/account_backup.h"
#include "storage/replace_file_win.h"
#include "win/storage/storage_files.h"
#include "win/support/dialog_answerer.h"
#include "workflows/restore_backup.h"

namespace {
const char* const ChildVariable = "TILLORY_BACKUP_CHILD";  // "<step>|<account path>"
const char* const Today = "2026-12-21";
constexpr DWORD ChildFinished = 100;  // plus the number of steps it took

CalendarDay TestDay() { return {2026, 12, 21}; }

// Runs the backup of accountPath in a child that ends before the given step
// (0: never); its exit code.
DWORD BackUpInChild(const std::string& accountPath, int step) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command =
        std::string("\"") + self +
        "\" --gtest_also_run_disabled_tests --gtest_filter=BackupChild.DISABLED_BacksUpTheNamedAccount";
    std::string childArgs = std::to_string(step) + "|" + accountPath;
    SetEnvironmentVariableA(ChildVariable, childArgs.c_str());
    // The child's own test output would only clutter this one's.
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE nowhere = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nowhere;
    PROCESS_INFORMATION child = {};
    BOOL started =
        CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child);
    SetEnvironmentVariableA(ChildVariable, nullptr);
    CloseHandle(nowhere);
    if (!started) {
        ADD_FAILURE() << "the child could not be started: error " << GetLastError();
        return 0;
    }
    DWORD code = 0;
    if (WaitForSingleObject(child.hProcess, 60000) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "the child did not end";
        TerminateProcess(child.hProcess, 1);
    }
    GetExitCodeProcess(child.hProcess, &code);
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
    return code;
}

struct Pair {
    std::string account, side;
    bool operator==(const Pair& other) const { return account == other.account && side == other.side; }
};

// The list line of today's copy, or "" when the list has none.
std::string TodaysLine(const std::string& accountPath) {
    for (const BackupEntry& entry : ListBackups(accountPath))
        if (entry.dayKey == "20261221") return BackupListLine(entry);
    return {};
}

// The files of the folder's Backup folder, sorted, joined by spaces.
std::string BackupFolderNames(const TempFolder& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder / "Backup\\*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found))
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

bool OfferedAsWhole(const std::string& line) {
    return !line.empty() && line.find("(damaged") == std::string::npos;
}
}  // namespace

// Not a test of its own: the child the test below starts.
TEST(BackupChild, DISABLED_BacksUpTheNamedAccount) {
    const char* childArgs = std::getenv(ChildVariable);
    ASSERT_NE(childArgs, nullptr) << "started without " << ChildVariable;
    std::string text = childArgs;
    size_t bar = text.find('|');
    ASSERT_NE(bar, std::string::npos);
    SetTodaySource(TestDay);
    FileFaultPlan plan;
    plan.endAtStep = std::atoi(text.substr(0, bar).c_str());
    SetFileFaultPlan(plan);
    bool made = BackUpAccountNow(text.substr(bar + 1));
    ExitProcess(made ? ChildFinished + FileStepsSoFar() : 1);
}

TEST(BackupKill, AKillAtAnyStepNeverLeavesATornCopyOfferedAndTheNextSaveMakesItWhole) {
    TempFolder folder;
    DialogAnswerer answers;
    SetTodaySource(TestDay);
    const std::string account = folder / "CHECK1.CKB";
    const std::string backup = folder / "Backup\\CHECK1-2026-12-21.CKB";
    const std::string sideCopy = folder / "Backup\\CHECK1-2026-12-21I.CKB";
    const Pair now = {AccountBytes("Killed", 10000), std::string(300, 's')};  // two 1 MB chunks
    const Pair earlier = {AccountBytes("Killed", 3), std::string(40, 'e')};
    auto copyOfToday = [&] { return Pair{ReadBytes(backup), ReadBytes(sideCopy)}; };

    struct Case {
        const char* name;
        bool earlierCopyToday;  // today's copy is made again (as Restore does)
    };
    for (const Case& c : {Case{"the first copy of the day", false}, Case{"today's copy made again", true}}) {
        auto prepare = [&] {
            folder.Remove();
            CreateDirectoryA(folder.Path().c_str(), nullptr);
            WriteBytes(account, now.account);
            WriteBytes(folder / "CHECK1I.CKB", now.side);
            if (!c.earlierCopyToday) return;
            CreateDirectoryA((folder / "Backup").c_str(), nullptr);
            WriteBytes(backup, earlier.account);
            WriteBytes(sideCopy, earlier.side);
        };
        prepare();
        DWORD clean = BackUpInChild(account, 0);
        ASSERT_GT(clean, ChildFinished) << c.name << ": no step of the backup goes through the replacing seam";
        ASSERT_EQ(copyOfToday(), now) << c.name;
        int steps = static_cast<int>(clean - ChildFinished);

        int damagedListed = 0;
        for (int step = 1; step <= steps; ++step) {
            prepare();
            ASSERT_EQ(BackUpInChild(account, step), EndedAtStepExitCode) << c.name << ", step " << step;
            std::string line = TodaysLine(account);
            if (OfferedAsWhole(line)) {
                Pair left = copyOfToday();
                EXPECT_TRUE(left == now || (c.earlierCopyToday && left == earlier))
                    << c.name << ", step " << step << ": a torn copy is offered: " << line;
            } else if (!line.empty()) {
                EXPECT_EQ(line, std::string(Today) + "\t(damaged: cannot be restored)") << c.name << ", " << step;
                ++damagedListed;
            }

            BackUpBeforeReplace(account.c_str());  // the next save
            EXPECT_TRUE(answers.Boxes().empty()) << c.name << ", step " << step;
            answers.Clear();
            Pair made = copyOfToday();
            EXPECT_TRUE(made == now || (c.earlierCopyToday && made == earlier && OfferedAsWhole(line)))
                << c.name << ", step " << step << ": the next save left a copy that is not whole";
            EXPECT_TRUE(OfferedAsWhole(TodaysLine(account))) << c.name << ", step " << step;
            EXPECT_EQ(folder.Listing(), "Backup CHECK1.CKB CHECK1I.CKB") << c.name << ", step " << step;
            EXPECT_EQ(BackupFolderNames(folder), "CHECK1-2026-12-21.CKB CHECK1-2026-12-21I.CKB")
                << c.name << ", step " << step;
        }
        if (c.earlierCopyToday) {
            EXPECT_GT(damagedListed, 0) << "no kill left a copy to be listed as damaged";
        }
    }
    ClearFileFaultPlan();
}
