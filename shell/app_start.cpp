#include "shell/app_start.h"

#include <string>

#include "storage/app_paths.h"
#include "shell/ensure_folder.h"
#include "storage/folders.h"
#include "shell/main_accelerators.h"
#include "shell/main_window.h"
#include "shell/main_window_commands.h"
#include "storage/options_file.h"
#include "shell/single_instance.h"
#include "storage/log.h"
#include "storage/read_only_media.h"
#include "win_base/wide_path.h"
#include "workflows/find.h"
#include "workflows/options_commands.h"

namespace {
std::string ModuleFileName() {
    // Windows allows paths of up to 32,767 units; the call cuts a longer one.
    std::wstring path(32768, L'\0');
    DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) return {};
    return Utf8Text(path.c_str(), length);
}

void ReportPathTooLong(const std::string& folder) {
    // The limit is in bytes of UTF-8, which is characters only for plain ASCII.
    bool ascii = true;
    for (char c : folder) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    std::string size = ascii ? "is " + std::to_string(folder.size()) + " characters long"
                             : "takes " + std::to_string(folder.size()) +
                                   " bytes as Tillory keeps it (a letter beyond plain ASCII takes two to four)";
    std::string text = "Tillory cannot start from this folder: its path " + size +
                       ", and Tillory's files need a folder path of at most " +
                       std::to_string(LongestUsableFolder()) + (ascii ? " characters" : " bytes") +
                       ".\n\nMove Tillory to a folder with a shorter path.";
    MessageBoxA(nullptr, text.c_str(), "Tillory", MB_OK | MB_ICONINFORMATION);
}
}  // namespace

bool PrepareFolders(const char* commandLine) {
    std::string folder = ExecutableFolder(FirstArgument(commandLine), ModuleFileName());
    if (!SetUpPaths(folder)) {
        ReportPathTooLong(folder);
        return false;
    }
    // Needs the paths from SetUpPaths and must come before the folders are made, which happens
    // only on a medium that can be written.
    SetReadOnlyMedia(DetectReadOnlyMedia(DataFolderPath, OptionsFilePath));
    if (!OnReadOnlyMedia()) {
        EnsureFolder(OptionsFolderPath.c_str());
        EnsureFolder(DataFolderPath.c_str());
    }
    LogMessage("%s", DataFolderPath.c_str());
    LogMessage("%s", OptionsFolderPath.c_str());
    return true;
}

int RunMessageLoop(HWND mainWindow, HACCEL accelerators) {
    MSG msg = {};
    // GetMessage returns -1 on a failure; that ends the loop as well.
    // The wide forms: an ANSI loop would turn a typed letter outside the code
    // page into a look-alike before the edit could refuse it.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        HWND find = FindDialogWindow();
        if (find && IsDialogMessageW(find, &msg)) continue;
        if (TranslateMainAccelerator(mainWindow, accelerators, msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    LogMessage("Exit GetMessage  Msg.wParam %i", static_cast<int>(msg.wParam));
    return static_cast<int>(msg.wParam);
}

int RunTillory(HINSTANCE instance, int showCommand) {
    if (g_SingleInstance.AnotherCopyRuns(InstanceMutexName().c_str())) {
        ActivateRunningCopy(FirstWindowWaitMs);
        return 0;
    }
    if (!PrepareFolders(Utf8Text(GetCommandLineW()).c_str())) return 0;
    if (!LoadOptions(OptionsFilePath, DataFolderPath.c_str())) return 0;
    RegisterMainClass(instance);
    HWND window = CreateMainWindow(instance, showCommand);
    if (!window) return 0;
    g_hAccel = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(AcceleratorTableId));
    return RunMessageLoop(window, g_hAccel);
}
