#pragma once
// The modeless Find dialog (table entry DLG_FIND).  One object for the run: it keeps
// the find text and both options while the dialog window comes and goes.
#include <windows.h>

#include <string>

#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/framework/dialog_base_class.h"

constexpr int FindNextButtonId = IDOK;
constexpr int FindCancelButtonId = IDCANCEL;

class FindDialog : public DialogBaseClass {
public:
    static FindDialog& GetFindDialog();
    // Null when the dialog object was never needed (nothing to close then).
    static FindDialog* ExistingFindDialog();

    ~FindDialog() override;

    int GetDialogIndex() override { return DLG_FIND; }

    void Show(HWND owner);
    void Close();

    void SetFindText(const std::string& text) { findText_ = text; }
    std::string GetFindText() const { return findText_; }
    bool WholeWord() const { return wholeWord_; }
    bool MatchCase() const { return matchCase_; }
    void SetOptions(bool wholeWord, bool matchCase) {
        wholeWord_ = wholeWord;
        matchCase_ = matchCase;
    }

    HWND Handle() const { return dialogHandle_; }
    HWND Owner() const { return owner_; }
    // 0 until Show registered "finddlg_Find" (or when that failed).
    UINT FindMessage() const { return findMessage_; }

    BOOL OnInitDialog(HWND focusWindow, LPARAM lParam) override;
    BOOL OnDialogCommand(int id, HWND control, UINT code) override;
    void OnDestroy() override;

private:
    FindDialog() = default;
    void EnableFindNext();
    void DisableFindNext();

    std::string findText_;
    bool wholeWord_ = false;
    bool matchCase_ = false;
    HWND owner_ = nullptr;
    HWND dialogHandle_ = nullptr;
    UINT findMessage_ = 0;
};
