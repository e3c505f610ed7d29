/*
 * Answers dialogs from a CBT hook on the current thread, so that a modal box ends with nobody
 * there. The hook passes each dialog being activated to OnActivate, which tells a message box by
 * its text control. Message boxes are recorded and take the next queued answer, while other
 * dialogs take the next queued handler, both in the order they were added.
 */
#include "win/support/dialog_answerer.h"

#include "win_base/wide_path.h"

namespace {
// The hook procedure gets no pointer to its object and finds it here, so only one answerer can be
// in use at a time.
DialogAnswerer* g_active = nullptr;
constexpr int MessageBoxTextId = 0xFFFF;

bool IsDialogClass(HWND window) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    return lstrcmpA(name, "#32770") == 0;
}
}  // namespace

DialogAnswerer::DialogAnswerer() {
    g_active = this;
    hook_ = SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
}

DialogAnswerer::~DialogAnswerer() {
    if (hook_) UnhookWindowsHookEx(hook_);
    g_active = nullptr;
}

void DialogAnswerer::AnswerNextMessageBox(int buttonId) { answers_.push_back(buttonId); }

void DialogAnswerer::HandleNextDialog(std::function<void(HWND)> handler) {
    dialogHandlers_.push_back(std::move(handler));
}

std::vector<std::string> DialogAnswerer::Texts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes_) texts.push_back(box.text);
    return texts;
}

// Sets the mark that OnActivate looks for, so the dialog is passed over from then on.
void DialogAnswerer::Ignore(HWND dialog) { SetPropA(dialog, "TilloryAnswered", (HANDLE)1); }

void DialogAnswerer::Click(HWND dialog, int id) {
    // Posted, because the hook runs while the dialog is still being activated; the click waits
    // until its message loop takes it.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

std::string DialogAnswerer::ItemText(HWND dialog, int id) {
    char buffer[1024] = {};
    GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
    return buffer;
}

LRESULT CALLBACK DialogAnswerer::CbtProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && g_active && IsDialogClass((HWND)wParam)) g_active->OnActivate((HWND)wParam);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void DialogAnswerer::OnActivate(HWND window) {
    if (GetPropA(window, "TilloryAnswered")) return;  // activation can repeat
    // Marked before any handler runs, so an activation caused by the handler does not come back
    // in.
    SetPropA(window, "TilloryAnswered", (HANDLE)1);
    HWND textControl = GetDlgItem(window, MessageBoxTextId);
    if (textControl) {
        RecordedMessageBox box;
        box.text = ItemText(window, MessageBoxTextId);
        wchar_t wide[2048] = {};
        GetDlgItemTextW(window, MessageBoxTextId, wide, 2048);
        box.textUtf8 = Utf8Text(wide, wcslen(wide));
        char caption[512] = {};
        GetWindowTextA(window, caption, sizeof caption);
        box.caption = caption;
        box.owner = GetWindow(window, GW_OWNER);
        boxes_.push_back(box);
        int answer = IDOK;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        } else if (!GetDlgItem(window, IDOK) && GetDlgItem(window, IDYES)) {
            answer = IDYES;
        }
        Click(window, answer);
        return;
    }
    if (!dialogHandlers_.empty()) {
        // Taken off the queue before the call, so a dialog opened by the handler gets the next
        // one.
        auto handler = std::move(dialogHandlers_.front());
        dialogHandlers_.pop_front();
        handler(window);
        return;
    }
    // Nobody expected this dialog: note it and cancel it rather than hang.
    unexpectedDialogs_++;
    Click(window, IDCANCEL);
}
