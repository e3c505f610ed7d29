// The calculator and help commands and the DLL search restriction.
#include <gtest/gtest.h>

#include <string>

#include "workflows/app_commands.h"
#include "storage/app_paths.h"
#include "win_base/build_settings.h"
#include "workflows/calculator.h"
#include "shell/dll_search.h"
#include "win/dialogs/shell_recorder.h"
#include "win/dialogs/test_windows.h"
#include "win/support/dialog_answerer.h"

namespace {

// The buffer starts zeroed, so a failed call gives an empty string. The folder normally comes
// without a backslash at its end, which is why callers add one.
std::string SystemFolder() {
    char folder[MAX_PATH] = {};
    GetSystemDirectoryA(folder, MAX_PATH);
    return folder;
}

// Also true for a folder of that name, as only the existence of attributes is tested.
bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(Calculator, IsLookedUpInTheSystemFolderOnly) { EXPECT_EQ(CalculatorPath(), SystemFolder() + "\\calc.exe"); }

TEST(Calculator, FailureShowsTheMessageOnceOverTheOwner) {
    StandInMainWindow main(100, 100, 400, 300);
    // Set up before the launch, because a modal message box would otherwise hold the test until
    // someone closed it.
    DialogAnswerer answerer;
    EXPECT_FALSE(LaunchCalculatorFrom(main.Handle(), "C:\\no such folder\\calc.exe"));
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "Unable to load calc.exe.");
    EXPECT_EQ(answerer.Boxes()[0].caption, "Error");
    // Forgets the first box, so that the next check sees only what the empty path brings up.
    answerer.Clear();
    EXPECT_FALSE(LaunchCalculatorFrom(main.Handle(), ""));
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Unable to load calc.exe."});
}

TEST(Calculator, ACalculatorPlacedInTheCurrentFolderIsNotStarted) {
    // Only the system's calculator may start; under Wine there is none, so the
    // command must report it even with a "calc.exe" in the current folder.
    if (FileExists(CalculatorPath())) GTEST_SKIP() << "a system calculator exists here";
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end.
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "tillory_calc_probe";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string decoy = folder + "\\calc.exe";
    // The decoy is a real program: if it were started, the launch would succeed and the expected
    // message would be absent. FALSE lets the copy replace one left by an earlier run.
    ASSERT_TRUE(CopyFileA((SystemFolder() + "\\hostname.exe").c_str(), decoy.c_str(), FALSE));
    SetCurrentDirectoryA(folder.c_str());

    StandInMainWindow main(100, 100, 400, 300);
    DialogAnswerer answerer;
    LaunchCalculator(main.Handle());
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Unable to load calc.exe."});

    // Has to come before the removal, because Windows does not remove a folder that is a process's
    // current folder.
    SetCurrentDirectoryA(current);
    DeleteFileA(decoy.c_str());
    RemoveDirectoryA(folder.c_str());
}

// The counterpart of the failure test. hostname.exe prints the computer's name and ends by itself,
// so no window is left open.
TEST(Calculator, StartedProgramShowsNoMessage) {
    const std::string program = SystemFolder() + "\\hostname.exe";
    if (!FileExists(program)) GTEST_SKIP() << "no small system program to start";
    StandInMainWindow main(100, 100, 400, 300);
    DialogAnswerer answerer;
    EXPECT_TRUE(LaunchCalculatorFrom(main.Handle(), program));
    EXPECT_TRUE(answerer.Boxes().empty());
}

TEST(Help, OpensTheHelpAddressThroughTheShell) {
    // BaseFolderPath is shared by the whole program. With it empty there is no local page to find,
    // so OpenHelp falls back to the web address.
    const std::string savedBase = BaseFolderPath;
    BaseFolderPath.clear();
    StandInMainWindow main(100, 100, 400, 300);
    ShellRecorder shell;
    OpenHelp(main.Handle());
    // Put back before the first ASSERT, which leaves the test at once when it fails and would skip
    // a later restore.
    BaseFolderPath = savedBase;
    ASSERT_EQ(shell.Calls().size(), 1u);
    const RecordedShellCall& call = shell.Calls()[0];
    EXPECT_EQ(call.owner, main.Handle());
    EXPECT_TRUE(call.defaultVerb);
    EXPECT_EQ(call.file, HelpAddress);
    EXPECT_TRUE(call.noParameters);
    EXPECT_TRUE(call.noDirectory);
    EXPECT_EQ(call.show, SW_SHOWNORMAL);
}

TEST(Help, TheLocalPageBesideTheProgramIsOpenedWhenItIsThere) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "tillory_help_probe\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string page = folder + "TilloryHelp.html";
    // Removes a page left by an earlier run, so that the first check really sees a folder without
    // one.
    DeleteFileA(page.c_str());
    EXPECT_EQ(HelpTarget(folder), HelpAddress);
    EXPECT_EQ(HelpTarget(""), HelpAddress);
    CreateDirectoryA(page.c_str(), nullptr);  // a folder of that name is no page
    EXPECT_EQ(HelpTarget(folder), HelpAddress);
    // The folder must go first, since a file cannot be created under a name a folder already has.
    RemoveDirectoryA(page.c_str());

    HANDLE file = CreateFileA(page.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // The file was opened without sharing, so it has to be closed before others can open it or it
    // can be deleted. An empty file is enough to count as the page.
    CloseHandle(file);
    EXPECT_EQ(HelpTarget(folder), page);
    DeleteFileA(page.c_str());
    RemoveDirectoryA(folder.c_str());
}

// What the user is told, with the page there or missing, when the shell
// opens the target or finds no program for it (31, as on a fresh system).
TEST(Help, SaysWhereThePageIsWhenNoBrowserOpensItAndWhenItIsMissing) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // The backslash at the end matters, because the page's name is appended directly.
    const std::string folder = std::string(temp) + "tillory_help_said\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string page = folder + "TilloryHelp.html";
    const std::string missing = "The help page " + page +
                                " is missing: it is not in Tillory's folder.\n\n"
                                "Tillory opens the help page on the web instead:\n" +
                                HelpAddress;
    // The shell reports success with a value above 32, so 33 is the smallest success and 31 a
    // failure. The texts are listed in the order shown: with the page missing and no browser, the
    // user first hears of the missing page and then of the failed web address.
    struct Case {
        bool pageThere;
        INT_PTR shellResult;
        std::string opened;
        std::vector<std::string> said;
    } cases[] = {
        {true, 33, page, {}},
        {true,
         31,
         page,
         {"No web browser opened Tillory's help page.\n\nThe help page is the file\n" + page +
          "\n\nOpen it with a web browser to read it."}},
        {false, 33, HelpAddress, {missing}},
        {false,
         31,
         HelpAddress,
         {missing, std::string("No web browser opened Tillory's help page at\n") + HelpAddress + "."}},
    };
    const std::string savedBase = BaseFolderPath;
    // This is the folder OpenHelp searches for the page; it is the real program folder again after
    // the loop.
    BaseFolderPath = folder;
    StandInMainWindow main(100, 100, 400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageThere ? "page there, shell " : "page missing, shell ") +
                     std::to_string(c.shellResult));
        // Each pass starts without the page and creates it only if the case wants it, so the order
        // of the cases does not matter.
        DeleteFileA(page.c_str());
        if (c.pageThere) {
            HANDLE file = CreateFileA(page.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            ASSERT_NE(file, INVALID_HANDLE_VALUE);
            CloseHandle(file);
        }
        // Both are made anew in each pass, so the boxes and shell calls counted below belong to
        // one OpenHelp only.
        DialogAnswerer answerer;
        ShellRecorder shell(c.shellResult);
        OpenHelp(main.Handle());
        // One call even when the shell fails: a local page that did not open is not followed by a
        // try at the web address.
        ASSERT_EQ(shell.Calls().size(), 1u);
        EXPECT_EQ(shell.Calls()[0].file, c.opened);
        EXPECT_EQ(answerer.Texts(), c.said);
        for (const RecordedMessageBox& box : answerer.Boxes()) {
            EXPECT_EQ(box.caption, "Tillory Help");
            EXPECT_EQ(box.owner, main.Handle());
        }
    }
    BaseFolderPath = savedBase;
    DeleteFileA(page.c_str());
    RemoveDirectoryA(folder.c_str());
}

// Nothing here undoes RestrictDllSearch, so tests that run later in the same process must not
// expect the earlier search behaviour.
TEST(DllSearch, ADllBesideTheProgramIsNoLongerFoundByName) {
    char exePath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exePath, MAX_PATH);
    std::string folder(exePath);
    // Cuts the path at its last backslash, leaving the folder of the test program.
    folder.erase(folder.find_last_of('\\'));
    const std::string probe = folder + "\\tillory_probe.dll";
    // A system DLL is copied under a name of its own. Under its usual name, the system folder
    // could satisfy the load and the test would say nothing about the program's folder.
    ASSERT_TRUE(CopyFileA((SystemFolder() + "\\msimg32.dll").c_str(), probe.c_str(), FALSE));

    RestrictDllSearch();
    HMODULE byName = LoadLibraryA("tillory_probe.dll");
    EXPECT_EQ(byName, nullptr) << "found beside the program";
    // If the load did succeed, the DLL must be released, because the file cannot be deleted while
    // it is loaded.
    if (byName) FreeLibrary(byName);
    // System libraries still load, and the file itself is loadable by path.
    HMODULE system = LoadLibraryA("msimg32.dll");
    EXPECT_NE(system, nullptr);
    if (system) FreeLibrary(system);
    // Loading by full path proves that the copy is a sound DLL, so the refusal above came from the
    // search and not from a broken file.
    HMODULE byPath = LoadLibraryExA(probe.c_str(), nullptr, 0);
    EXPECT_NE(byPath, nullptr);
    if (byPath) FreeLibrary(byPath);
    DeleteFileA(probe.c_str());
}

}  // namespace
