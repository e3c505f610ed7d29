// The single-instance mutex and the window handle shared between copies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "shell/instance_settings.h"
#include "shell/single_instance.h"
#include "win/support/dialog_answerer.h"

namespace {
std::string UniqueName(const char* what) {
    return std::string("TilloryTest-") + what + "-" + std::to_string(GetCurrentProcessId());
}

// Runs this test program again with one test selected and an environment
// variable set; returns its exit code.
DWORD RunChild(const char* filter, const std::string& value) {
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, sizeof exe);
    std::string command = std::string("\"") + exe + "\" --gtest_filter=" + filter;
    SetEnvironmentVariableA("TILLORY_SHARED_CHILD", value.c_str());
    // The child's report would read like a failure of this run: send it nowhere.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nul;
    PROCESS_INFORMATION process = {};
    BOOL started =
        CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(nul);
    SetEnvironmentVariableA("TILLORY_SHARED_CHILD", nullptr);
    if (!started) return 1000;
    DWORD code = 1001;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
    else TerminateProcess(process.hProcess, 1002);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}
}  // namespace

TEST(SingleInstance, MutexNameIsTheClassNameAndAFixedGuid) {
    std::string name = InstanceMutexName();
    ASSERT_EQ(name.size(), std::string("CheckClass").size() + 37);
    EXPECT_EQ(name.substr(0, 11), "CheckClass-");
    std::string guid = name.substr(11);
    for (size_t i = 0; i < guid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) EXPECT_EQ(guid[i], '-') << i;
        else EXPECT_TRUE(isxdigit(static_cast<unsigned char>(guid[i]))) << i;
    }
}

TEST(SingleInstance, SecondCreatorSeesTheFirstAndTheMutexIsNeverHeld) {
    std::string name = UniqueName("mutex");
    {
        SingleInstance first;
        EXPECT_FALSE(first.AnotherCopyRuns(name.c_str()));
        ASSERT_NE(first.Handle(), nullptr);
        {
            SingleInstance second;
            EXPECT_TRUE(second.AnotherCopyRuns(name.c_str()));
        }
        // Released at once: another thread can take it without waiting.
        HANDLE other = OpenMutexA(SYNCHRONIZE, FALSE, name.c_str());
        ASSERT_NE(other, nullptr);
        DWORD waited = 0;
        HANDLE thread = CreateThread(
            nullptr, 0,
            [](LPVOID p) -> DWORD {
                HANDLE m = static_cast<HANDLE>(p);
                DWORD r = WaitForSingleObject(m, 0);
                if (r == WAIT_OBJECT_0) ReleaseMutex(m);
                return r;
            },
            other, 0, nullptr);
        WaitForSingleObject(thread, 10000);
        GetExitCodeThread(thread, &waited);
        CloseHandle(thread);
        CloseHandle(other);
        EXPECT_EQ(waited, WAIT_OBJECT_0);
    }
    // Both handles closed with their owners: the name is free again.
    SingleInstance again;
    EXPECT_FALSE(again.AnotherCopyRuns(name.c_str()));
}

// The child half of the shared-section test: only runs when started by it.
TEST(SharedSectionChild, SeesTheParentsValueAndAnswers) {
    const char* expected = std::getenv("TILLORY_SHARED_CHILD");
    if (!expected) GTEST_SKIP() << "started by SharedSection.TwoProcessesSeeTheSameValue";
    EXPECT_EQ(SharedMainWindow, std::atol(expected));
    SharedMainWindow = SharedMainWindow + 1;
}

TEST(SharedSection, TwoProcessesSeeTheSameValue) {
    LONG saved = SharedMainWindow;
    SharedMainWindow = 0x1234567;
    EXPECT_EQ(RunChild("SharedSectionChild.*", std::to_string(0x1234567)), 0u);
    // The child's write is visible here.
    EXPECT_EQ(SharedMainWindow, 0x1234568);
    // A wrong expectation makes the child fail, so the check above can fail too.
    EXPECT_NE(RunChild("SharedSectionChild.*", "5"), 0u);
    SharedMainWindow = saved;
}

TEST(SingleInstance, SecondCopyRestoresTheFirstCopysWindowAndRaisesItsDialogWithoutEnablingTheWindow) {
    HWND window = CreateWindowExA(0, "static", "First copy", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    HWND dialog = CreateWindowExA(0, "static", "Its dialog", WS_POPUP | WS_CAPTION, 10, 10, 200, 100, window,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    ShowWindow(window, SW_SHOWMINIMIZED);
    EnableWindow(window, FALSE);  // as behind a modal dialog
    ASSERT_TRUE(IsIconic(window));
    LONG saved = SharedMainWindow;
    SharedMainWindow = static_cast<LONG>(reinterpret_cast<LONG_PTR>(window));
    ActivateRunningCopy(0);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_FALSE(IsWindowEnabled(window)) << "a window the dialog disabled was enabled";
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetActiveWindow(), dialog);
    DestroyWindow(dialog);

    SharedMainWindow = saved;
    DestroyWindow(window);
}

namespace {
// A first copy whose main window appears only after a while, on a thread of
// its own that answers the messages the second copy sends it.
struct LateWindow {
    DWORD delayMs;
    HWND window = nullptr;
    DWORD threadId = 0;
    HANDLE thread = nullptr;

    explicit LateWindow(DWORD delay) : delayMs(delay) {
        thread = CreateThread(nullptr, 0, &LateWindow::Run, this, 0, &threadId);
    }
    ~LateWindow() {
        if (!thread) return;
        PostThreadMessageA(threadId, WM_QUIT, 0, 0);
        WaitForSingleObject(thread, 10000);
        CloseHandle(thread);
    }
    static DWORD WINAPI Run(LPVOID data) {
        auto* self = static_cast<LateWindow*>(data);
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue exists before the quit is posted
        Sleep(self->delayMs);
        self->window = CreateWindowExA(0, "static", "Late first copy", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                       nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ShowWindow(self->window, SW_SHOWMINIMIZED);
        SharedMainWindow = static_cast<LONG>(reinterpret_cast<LONG_PTR>(self->window));
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
        DestroyWindow(self->window);
        return 0;
    }
};
}  // namespace

// A second copy started while the first has no window yet waits for it and
// then brings it forward without a word; only when none appears in time does
// it say that the running copy cannot be brought to the front.
TEST(SingleInstance, SecondCopyWaitsForTheFirstCopysWindowAndSaysSoOnlyWhenNoneAppears) {
    LONG saved = SharedMainWindow;
    ASSERT_EQ(FindWindowA("CheckClass", nullptr), nullptr);
    {
        SharedMainWindow = 0;
        DialogAnswerer answerer;
        LateWindow first(300);
        ASSERT_NE(first.thread, nullptr);
        ActivateRunningCopy(10000);
        EXPECT_EQ(answerer.Texts(), std::vector<std::string>{}) << "a message while the window was coming";
        ASSERT_NE(first.window, nullptr) << "returned before the first copy's window appeared";
        EXPECT_FALSE(IsIconic(first.window)) << "the late window was not brought forward";
    }
    {
        SharedMainWindow = 0;
        DialogAnswerer answerer;
        DWORD started = GetTickCount();
        ActivateRunningCopy(400);
        EXPECT_GE(GetTickCount() - started, 400u) << "did not wait for the window";
        ASSERT_EQ(answerer.Boxes().size(), 1u);
        const RecordedMessageBox& box = answerer.Boxes()[0];
        EXPECT_EQ(box.caption, "Tillory");
        EXPECT_EQ(box.text.find("Tillory is already running"), 0u) << box.text;
        EXPECT_NE(box.text.find("cannot be brought to the front"), std::string::npos) << box.text;
        EXPECT_EQ(box.text.find("Checkbook"), std::string::npos) << box.text;
    }
    SharedMainWindow = saved;
}
