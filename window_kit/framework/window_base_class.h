#pragma once
// An object that owns one window and receives its messages as virtual calls;
// every message is then passed on to the window's previous procedure.
#include <windows.h>

class WindowBaseClass {
public:
    WindowBaseClass() = default;
    WindowBaseClass(const WindowBaseClass&) = delete;
    WindowBaseClass& operator=(const WindowBaseClass&) = delete;

    // The virtual operations keep this order: derived classes rely on it.
    virtual ~WindowBaseClass();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void Focus();
    virtual void onSettingChange(const char* section);
    virtual void OnPaint(WPARAM wParam);
    virtual void OnDestroy();
    virtual void OnCommand(int id, HWND control, UINT code);
    virtual LRESULT OnNotify(int idCtrl, NMHDR* header);
    virtual void OnLButtonDown(BOOL doubleClick, int x, int y, UINT keyFlags);
    virtual void OnSysColorChange();
    virtual void OnTimer(UINT id);
    virtual void OnSetFocus();
    virtual void OnKillFocus();
    // Both return the wParam that is passed on to the previous procedure.
    virtual WPARAM OnChar(UINT character, LPARAM lParam);
    virtual WPARAM OnKeyDown(UINT key, LPARAM lParam);

    // Subclasses an existing window for this object; a handle that is not a
    // window is ignored.
    void Attach(HWND window);
    HWND Window() const { return m_hWnd; }

protected:
    HWND m_hWnd = nullptr;
};

// Installed in every attached window: hands the message to its object.
LRESULT CALLBACK SubclassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
