/*
 * Keeps one Find dialog object for the whole run and creates and destroys its window on demand.
 * Show registers the find message, closes an earlier window and opens a new one, which
 * OnInitDialog fills from the kept text and options. Pressing Find Next copies the controls back
 * into the object and then sends the message to the owner, whose handler reads the object, not the
 * controls. The edit's change notifications decide whether Find Next or Cancel is the default
 * button.
 */
#include "workflows/find_dialog.h"

#include "register_view/edit_field.h"
#include "register_view/grid_beep.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "storage/log.h"
#include "win_base/find_window_handle.h"

namespace {
FindDialog* g_findDialog = nullptr;

HICON LoadSmallCheckIcon() {
    HINSTANCE instance = g_hInst ? g_hInst : GetModuleHandleA(nullptr);
    // LR_SHARED leaves the icon to the system, so no DestroyIcon is needed however often the
    // dialog opens.
    return (HICON)LoadImageA(instance, "CheckIcon", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                             GetSystemMetrics(SM_CYSMICON), LR_SHARED);
}

HWND FindWindowOfRun() { return g_findDialog ? g_findDialog->Handle() : nullptr; }

void CloseFindWindowOfRun() {
    if (g_findDialog) g_findDialog->Close();
}
}  // namespace

FindDialog& FindDialog::GetFindDialog() {
    static FindDialog instance;
    g_findDialog = &instance;
    SetFindWindowAccess({FindWindowOfRun, CloseFindWindowOfRun});
    return instance;
}

FindDialog* FindDialog::ExistingFindDialog() { return g_findDialog; }

FindDialog::~FindDialog() {
    Close();
    g_findDialog = nullptr;
}

void FindDialog::Show(HWND owner) {
    if (findMessage_ == 0) {
        findMessage_ = RegisterWindowMessageA("finddlg_Find");
        if (findMessage_ == 0) LogMessage("error RegisterWindowMessage(FINDMESSGSTRING)");
    }
    Close();  // one Find dialog at a time
    owner_ = owner;
    dialogHandle_ = DoModeless(owner, GetDialogIndex());
}

void FindDialog::Close() {
    if (!dialogHandle_) return;
    // The handle is cleared before the window is destroyed, so a Close called again from within
    // DestroyWindow returns at once.
    HWND window = dialogHandle_;
    dialogHandle_ = nullptr;
    DestroyWindow(window);
}

// The window can also go away with its owner; never leave a stale handle for
// the message loop.
void FindDialog::OnDestroy() {
    if (dialogHandle_ == m_hWnd) dialogHandle_ = nullptr;
}

BOOL FindDialog::OnInitDialog(HWND, LPARAM) {
    // The handle is needed by the controls' first notifications, before
    // CreateDialog returns.
    dialogHandle_ = m_hWnd;
    PrepareDialog(m_hWnd, GetDialogIndex(), DialogFontFind, 0);
    CheckDlgButton(m_hWnd, WholeWordCheckId, wholeWord_ ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(m_hWnd, MatchCaseCheckId, matchCase_ ? BST_CHECKED : BST_UNCHECKED);
    // No field holds a longer text, so no longer one can be found.
    SendDlgItemMessageA(m_hWnd, FindWhatEditId, EM_LIMITTEXT, FieldReadSize - 1, 0);
    SetItemText(FindWhatEditId, findText_.c_str());
    // With no text to start from, Find Next is switched off here directly, without relying on an
    // EN_CHANGE.
    if (findText_.empty()) DisableFindNext();
    if (HICON icon = LoadSmallCheckIcon()) SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)icon);
    return TRUE;  // the system focuses the first tab stop, the find-what edit
}

BOOL FindDialog::OnDialogCommand(int id, HWND, UINT code) {
    switch (id) {
    case FindNextButtonId: {
        // Options and text must be stored before the send: SendMessage returns only after the
        // owner has handled the message, and the search uses what the object holds by then.
        wholeWord_ = IsDlgButtonChecked(m_hWnd, WholeWordCheckId) == BST_CHECKED;
        matchCase_ = IsDlgButtonChecked(m_hWnd, MatchCaseCheckId) == BST_CHECKED;
        findText_ = GetItemText(FindWhatEditId);
        if (findMessage_ != 0 && owner_) SendMessageA(owner_, findMessage_, 0, 0);
        return TRUE;
    }
    case FindCancelButtonId: Close(); return TRUE;
    case FindWhatEditId:
        if (code == EN_MAXTEXT) {
            GridBeep();
            return TRUE;
        }
        if (code == EN_CHANGE) {
            if (GetWindowTextLengthA(GetDlgItem(m_hWnd, FindWhatEditId)) > 0) EnableFindNext();
            else DisableFindNext();
        }
        return FALSE;
    default: return FALSE;
    }
}

// Enter presses Find Next while there is text and Cancel while the edit is empty.
void FindDialog::EnableFindNext() {
    HWND findNext = GetDlgItem(m_hWnd, FindNextButtonId);
    // EN_CHANGE comes with every edit, so this returns early unless the state really changes,
    // which spares the buttons needless redrawing.
    if (!findNext || IsWindowEnabled(findNext)) return;
    EnableWindow(findNext, TRUE);
    SendMessageA(m_hWnd, DM_SETDEFID, FindNextButtonId, 0);
    SendMessageA(findNext, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    SendMessageA(GetDlgItem(m_hWnd, FindCancelButtonId), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
}

void FindDialog::DisableFindNext() {
    HWND findNext = GetDlgItem(m_hWnd, FindNextButtonId);
    if (!findNext || !IsWindowEnabled(findNext)) return;
    EnableWindow(findNext, FALSE);
    SendMessageA(findNext, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    // DM_SETDEFID decides what Enter presses, while the two BM_SETSTYLE messages make the drawn
    // default border agree with it.
    SendMessageA(m_hWnd, DM_SETDEFID, FindCancelButtonId, 0);
    SendMessageA(GetDlgItem(m_hWnd, FindCancelButtonId), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}
