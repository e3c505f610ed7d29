// The Find dialog on its own: kept values, the Find Next button and its
// default-button swap, closing, and the message it sends to its owner.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "win/workflows/find/find_fixture.h"
#include "workflows/find.h"
#include "workflows/find_dialog.h"

namespace {
// An owner window that records what reaches it.
std::vector<MSG> g_ownerMessages;
// Messages from 0xC000 up are where RegisterWindowMessage hands out its numbers, so ordinary
// window traffic such as activation or painting is not recorded. That lets a test expect an exact
// count, for instance one message after one Find Next. Recorded messages still go on to
// DefWindowProcA.
LRESULT CALLBACK RecordingOwnerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= 0xC000) g_ownerMessages.push_back(MSG{hWnd, message, wParam, lParam, 0, {}});
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

HWND RecordingOwner() {
    // The static initializer runs on the first call, so the class is registered once and the same
    // owner serves later tests. Nothing here destroys it, which is why SetUp has to empty the
    // recorded messages.
    static HWND owner = [] {
        FindTestMainWindow();  // the dialog table and fonts come with the main window
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RecordingOwnerProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "FindTestOwner";
        RegisterClassA(&wc);
        return CreateWindowA("FindTestOwner", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                             wc.hInstance, nullptr);
    }();
    return owner;
}

// The low four bits of a button's style hold its type as a number, not as separate flags. They are
// compared as a whole because other types, such as check boxes, also have bit 0 set.
bool IsDefaultButton(HWND dialog, int id) {
    return (GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
}

// The reply carries the id in its low word and a "has a default" mark in its high word. This is
// the dialog's own record; the button style read by IsDefaultButton is separate, so the two can
// disagree and tests check both.
int DefaultId(HWND dialog) { return LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)); }

// The keys are posted, not sent, so that they pass through the message loop, where Enter and
// Escape are turned into dialog commands. The key-up value 0xC0000001 means repeat count 1, key
// was down, key now released. A failed ASSERT here leaves this helper but not the test that called
// it.
void SendKeyToFocus(UINT key) {
    HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr);
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
    PumpMessages();
}

class FindDialogTest : public testing::Test {
protected:
    void SetUp() override {
        owner_ = RecordingOwner();
        ASSERT_NE(owner_, nullptr);
        g_ownerMessages.clear();
        // The dialog object is shared between tests and keeps its text and options, so both are
        // put back to empty and unchecked before each test.
        dialog_ = &FindDialog::GetFindDialog();
        dialog_->SetFindText("");
        dialog_->SetOptions(false, false);
    }
    void TearDown() override {
        // Runs even when the test has already closed the dialog, so Close must accept having no
        // window.
        dialog_->Close();
        PumpMessages();
    }
    // The handle is good until the next Show or Close; a test that opens again must take the new
    // one.
    HWND Open() {
        dialog_->Show(owner_);
        PumpMessages();
        return dialog_->Handle();
    }
    HWND owner_ = nullptr;
    FindDialog* dialog_ = nullptr;
};
}  // namespace

TEST_F(FindDialogTest, OpensWithTheKeptTextAndOptions) {
    dialog_->SetFindText("Bank");
    dialog_->SetOptions(/*wholeWord=*/true, /*matchCase=*/false);
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FindDialogWindow(), dialog);
    // GetParent gives the owner of a popup window but null for an owned window without the popup
    // style, hence the second look through GW_OWNER.
    EXPECT_EQ(GetParent(dialog) ? GetParent(dialog) : GetWindow(dialog, GW_OWNER), owner_);
    // 2310 is the find-what edit, 2311 the whole-word box and 2312 the match-case box.
    EXPECT_EQ(DialogAnswerer::ItemText(dialog, 2310), "Bank");
    EXPECT_EQ(IsDlgButtonChecked(dialog, 2311), (UINT)BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 2312), (UINT)BST_UNCHECKED);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    EXPECT_EQ(DefaultId(dialog), IDOK);
    EXPECT_NE(SendMessageA(dialog, WM_GETICON, ICON_SMALL, 0), 0);
    // The system put the focus on the first tab stop.
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 2310));
}

TEST_F(FindDialogTest, FindNextFollowsTheEditAndSwapsTheDefaultButton) {
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    HWND findNext = GetDlgItem(dialog, IDOK);
    EXPECT_FALSE(IsWindowEnabled(findNext));
    EXPECT_EQ(DefaultId(dialog), IDCANCEL);
    EXPECT_TRUE(IsDefaultButton(dialog, IDCANCEL));
    EXPECT_FALSE(IsDefaultButton(dialog, IDOK));

    // Setting the text notifies the dialog just as typing does, so no key press is needed to
    // enable the button.
    SetDlgItemTextA(dialog, 2310, "x");
    EXPECT_TRUE(IsWindowEnabled(findNext));
    EXPECT_EQ(DefaultId(dialog), IDOK);
    EXPECT_TRUE(IsDefaultButton(dialog, IDOK));
    EXPECT_FALSE(IsDefaultButton(dialog, IDCANCEL));

    // The way back matters too: if IDOK kept its style, two buttons would be drawn as default.
    SetDlgItemTextA(dialog, 2310, "");
    EXPECT_FALSE(IsWindowEnabled(findNext));
    EXPECT_EQ(DefaultId(dialog), IDCANCEL);
    EXPECT_TRUE(IsDefaultButton(dialog, IDCANCEL));
    EXPECT_FALSE(IsDefaultButton(dialog, IDOK));
}

TEST_F(FindDialogTest, EnterWithAnEmptyEditClosesTheDialog) {
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    SetFocus(GetDlgItem(dialog, 2310));
    // Enter goes to the default button, which is Cancel while the edit is empty. So the dialog
    // closes and the owner hears nothing.
    SendKeyToFocus(VK_RETURN);
    EXPECT_EQ(FindDialogWindow(), nullptr);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(g_ownerMessages.empty());
}

TEST_F(FindDialogTest, EnterWithTextPressesFindNext) {
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    SetFocus(GetDlgItem(dialog, 2310));
    SetDlgItemTextA(dialog, 2310, "abc");
    // With text present the default is Find Next, so the same key sends one message, stores "abc"
    // and leaves the dialog open.
    SendKeyToFocus(VK_RETURN);
    EXPECT_EQ(FindDialogWindow(), dialog);
    ASSERT_EQ(g_ownerMessages.size(), 1u);
    EXPECT_EQ(dialog_->GetFindText(), "abc");
}

TEST_F(FindDialogTest, CancelEscapeAndTheCloseBoxCloseIt) {
    enum Way { CancelButton, EscapeKey, CloseBox };
    // Each way destroys the window, so each pass opens a fresh one. A failure trace shows the
    // enum's number, for example 1 for EscapeKey.
    for (Way way : {CancelButton, EscapeKey, CloseBox}) {
        SCOPED_TRACE(way);
        HWND dialog = Open();
        ASSERT_NE(dialog, nullptr);
        if (way == CancelButton) {
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         (LPARAM)GetDlgItem(dialog, IDCANCEL));
        } else if (way == EscapeKey) {
            SetFocus(GetDlgItem(dialog, 2310));
            SendKeyToFocus(VK_ESCAPE);
        } else {
            SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        PumpMessages();
        EXPECT_EQ(FindDialogWindow(), nullptr);
        EXPECT_FALSE(IsWindow(dialog));
    }
}

TEST_F(FindDialogTest, FindNextKeepsTheControlsAndSendsTheFindMessage) {
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    SetFindWhat(dialog, "State Bank", /*wholeWord=*/false, /*matchCase=*/true);
    PressFindNext(dialog);
    ASSERT_EQ(g_ownerMessages.size(), 1u);
    // Registering the same string again returns the same number, so the test can look the message
    // up by name.
    EXPECT_EQ(g_ownerMessages[0].message, RegisterWindowMessageA("finddlg_Find"));
    EXPECT_EQ(g_ownerMessages[0].message, dialog_->FindMessage());
    // Both parameters are zero, so the owner has to read the text and options from the dialog
    // object.
    EXPECT_EQ(g_ownerMessages[0].wParam, 0u);
    EXPECT_EQ(g_ownerMessages[0].lParam, 0);
    EXPECT_EQ(dialog_->GetFindText(), "State Bank");
    EXPECT_TRUE(dialog_->MatchCase());
    EXPECT_FALSE(dialog_->WholeWord());

    // The kept values survive closing and reopening.
    dialog_->Close();
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogAnswerer::ItemText(dialog, 2310), "State Bank");
    EXPECT_EQ(IsDlgButtonChecked(dialog, 2312), (UINT)BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 2311), (UINT)BST_UNCHECKED);
}

TEST_F(FindDialogTest, TextTypedWithoutFindNextIsNotKept) {
    dialog_->SetFindText("old");
    HWND dialog = Open();
    SetDlgItemTextA(dialog, 2310, "typed");
    // Find Next is what copies the edit into the kept text; closing drops "typed" and leaves
    // "old".
    dialog_->Close();
    EXPECT_EQ(dialog_->GetFindText(), "old");
}

TEST_F(FindDialogTest, ShowReplacesAnOpenDialog) {
    HWND first = Open();
    HWND second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(FindDialogWindow(), second);
}

TEST_F(FindDialogTest, DestroyedWithItsOwnerLeavesNoStaleHandle) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FindTestShortOwner";
    RegisterClassA(&wc);
    HWND shortOwner = CreateWindowA("FindTestShortOwner", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                    nullptr, wc.hInstance, nullptr);
    // A throwaway owner is used because the one from RecordingOwner has to survive for later
    // tests.
    dialog_->Show(shortOwner);
    ASSERT_NE(FindDialogWindow(), nullptr);
    // Windows destroys owned windows along with their owner, without Close being called, so the
    // handle has to be cleared by the dialog's own destruction.
    DestroyWindow(shortOwner);
    EXPECT_EQ(FindDialogWindow(), nullptr);
}

TEST_F(FindDialogTest, CloseWithoutADialogDoesNothing) {
    // SetUp opens no window, so even the first call finds nothing to close.
    CloseFindDialog();
    CloseFindDialog();
    EXPECT_EQ(FindDialogWindow(), nullptr);
}
