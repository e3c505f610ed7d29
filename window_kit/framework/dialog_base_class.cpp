/*
 * Turns the messages of a modeless table dialog into virtual calls on its object. DoModeless
 * passes the object as the creation parameter, BaseDialogProc attaches it to the window at
 * WM_INITDIALOG and from then on finds it by handle, and DialogProc picks the handler. The
 * handlers here are defaults for derived classes to override.
 */
#include "window_kit/framework/dialog_base_class.h"

#include <vector>

#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/framework/instance_subclasser.h"
#include "storage/log.h"
#include "win_base/window_text.h"

INT_PTR DialogBaseClass::OnDialogMessage(UINT, WPARAM, LPARAM) { return FALSE; }

BOOL DialogBaseClass::OnInitDialog(HWND, LPARAM) {
    LogMessage("DialogBaseClass::OnInitDialog");
    return TRUE;
}

BOOL DialogBaseClass::OnDialogCommand(int id, HWND, UINT) {
    if (id == IDOK || id == IDCANCEL) EndDialog(m_hWnd, id);
    return FALSE;
}

BOOL DialogBaseClass::OnDialogNotify(int, NMHDR*) { return TRUE; }

BOOL DialogBaseClass::OnDrawItem(int, DRAWITEMSTRUCT*) { return FALSE; }

// Null reaches the system as FALSE, so the edit keeps its default colours.
HBRUSH DialogBaseClass::OnCtlColorEdit(HDC, HWND) { return nullptr; }

BOOL DialogBaseClass::OnEraseBkgnd(HDC) { return FALSE; }

HWND DialogBaseClass::DoModeless(HWND owner, int index) {
    try {
        if (index == -1) index = GetDialogIndex();
        return CreateDialogFromTable(owner, index, BaseDialogProc, reinterpret_cast<LPARAM>(this));
    } catch (...) {
        // When GetDialogIndex itself threw, the index is still -1 and is logged as -1
        // (0xffffffff).
        LogMessage("Exception in DialogBaseClass::DoModeless %d (%#x)\n", index, static_cast<unsigned>(index));
        if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
        if (owner) EnableWindow(owner, TRUE);
        throw;
    }
}

void DialogBaseClass::SetItemText(int id, const char* text) {
    HWND control = GetDlgItem(m_hWnd, id);
    // Only one window can be locked at a time, so the lock is released straight after the text is
    // set.
    LockWindowUpdate(control);
    SetWindowTextA(control, text ? text : "");
    LockWindowUpdate(nullptr);
}

std::string DialogBaseClass::GetItemText(int id) { return WindowTextOf(GetDlgItem(m_hWnd, id)); }

INT_PTR DialogBaseClass::DialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(reinterpret_cast<HWND>(wParam), lParam);
    case WM_COMMAND: return OnDialogCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    case WM_NOTIFY: return OnDialogNotify(static_cast<int>(wParam), reinterpret_cast<NMHDR*>(lParam));
    case WM_DRAWITEM: return OnDrawItem(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    case WM_CTLCOLOREDIT:
        return reinterpret_cast<INT_PTR>(
            OnCtlColorEdit(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
    default: return OnDialogMessage(message, wParam, lParam);
    }
}

INT_PTR CALLBACK BaseDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* object = reinterpret_cast<DialogBaseClass*>(lParam);
        // Attaching comes before the lookup below, so that WM_INITDIALOG itself already finds the
        // object and reaches OnInitDialog.
        if (object) object->Attach(dialog);
    }
    // Messages before WM_INITDIALOG (WM_SETFONT during creation) find no object.
    auto* object = dynamic_cast<DialogBaseClass*>(g_InstanceSubclasser.ObjectFor(dialog));
    // Also taken when the attached object is not a DialogBaseClass, for which the cast gives null;
    // FALSE then leaves the message to the system.
    if (!object) return FALSE;
    return object->DialogProc(message, wParam, lParam);
}
