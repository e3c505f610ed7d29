#pragma once
// Plain windows for the dialog tests: a stand-in main window and a window
// whose own procedure counts what reaches it.
#include <windows.h>

#include <map>
#include <vector>

#include "win/support/message_pump.h"

// Sets g_hInst, fills the item list and registers the hot-link class once.
void PrepareDialogEnvironment();

// A visible top-level window used as g_hWndMain; SavedWindowRect is set to
// its rectangle.  Destroyed by the destructor.
class StandInMainWindow {
public:
    StandInMainWindow(int x, int y, int width, int height);
    ~StandInMainWindow();
    HWND Handle() const { return window_; }

private:
    HWND window_;
};

// What the counting window's own procedure received.
struct CountedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class CountingWindow {
public:
    CountingWindow();
    ~CountingWindow();
    HWND Handle() const { return window_; }
    int Count(UINT message) const;
    std::vector<CountedMessage> Received(UINT message) const;
    static WNDPROC Procedure();
    // What the procedure answers for WM_NOTIFY.
    static constexpr LRESULT NotifyAnswer = 77;

private:
    HWND window_;
};

// Pumps messages until the predicate holds or about two seconds pass.
template <typename Pred>
bool PumpUntil(Pred done) {
    for (int i = 0; i < 400 && !done(); ++i) {
        PumpMessages();
        if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return done();
}
