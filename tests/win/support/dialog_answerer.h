#pragma once
// Records and answers the message boxes and dialogs that the code under test
// shows, through a CBT hook on the test thread.
#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

struct RecordedMessageBox {
    std::string text;
    std::string textUtf8;  // the same read through the wide call, for texts that name paths
    std::string caption;
    HWND owner = nullptr;  // the window it disables while it runs
};

class DialogAnswerer {
public:
    DialogAnswerer();
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // Button id for the next message box; without one, IDOK (or IDYES for Yes/No boxes).
    void AnswerNextMessageBox(int buttonId);
    // Called for the next dialog that is not a message box, once it is active.
    // Post button clicks (PostMessage WM_COMMAND) rather than sending them.
    void HandleNextDialog(std::function<void(HWND dialog)> handler);

    const std::vector<RecordedMessageBox>& Boxes() const { return boxes_; }
    std::vector<std::string> Texts() const;
    void Clear() { boxes_.clear(); }
    size_t PendingDialogHandlers() const { return dialogHandlers_.size(); }
    int UnexpectedDialogs() const { return unexpectedDialogs_; }

    // A dialog that stays open on its own (a modeless one) and must not be
    // answered when it is activated again.
    static void Ignore(HWND dialog);

    // Posts a click of a dialog button.
    static void Click(HWND dialog, int id);
    static std::string ItemText(HWND dialog, int id);

private:
    static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam);
    void OnActivate(HWND window);

    HHOOK hook_ = nullptr;
    std::vector<RecordedMessageBox> boxes_;
    std::deque<int> answers_;
    std::deque<std::function<void(HWND)>> dialogHandlers_;
    int unexpectedDialogs_ = 0;
};
