#pragma once
// At most one copy of Tillory runs: a named mutex tells a second copy that the
// first one exists, and a value shared between all copies of the executable
// tells it which window to bring to the front.
#include <windows.h>

#include <string>

// Owns one handle; closes it when destroyed.
class HandleOwner {
public:
    HandleOwner() = default;
    virtual ~HandleOwner();
    HandleOwner(const HandleOwner&) = delete;
    HandleOwner& operator=(const HandleOwner&) = delete;

    HANDLE Handle() const { return handle_; }

protected:
    HANDLE handle_ = nullptr;
};

class SingleInstance : public HandleOwner {
public:
    // Creates (and at once releases) the instance mutex; true when another
    // copy already holds it open.  The handle stays open for the process's life.
    bool AnotherCopyRuns(const char* mutexName);
};

extern SingleInstance g_SingleInstance;

// The main window of the first copy, seen by every running copy of the same
// executable.  Written once when the main window exists; never cleared.
extern volatile LONG SharedMainWindow;

std::string InstanceMutexName();  // "CheckClass" + the build's GUID suffix

// How long a second copy waits for the first copy's main window when it has
// none yet.  A first copy makes its window within about a second (1.5 s more
// while its options file is held by another program); longer than this means
// it is stuck before its window, most likely on a message of its own.
constexpr DWORD FirstWindowWaitMs = 5000;

// The second copy's side: restores the first copy's window and raises its
// running dialog (or the window itself), waiting up to waitMs for a first
// copy that is still starting.  Says so only when no window appeared.
void ActivateRunningCopy(DWORD waitMs);
