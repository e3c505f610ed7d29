// The window and dialog base classes and the subclasser.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/framework/dialog_base_class.h"
#include "window_kit/framework/instance_subclasser.h"
#include "win/window_kit/log_capture.h"
#include "win/support/test_windows.h"
#include "win/support/dialog_answerer.h"

namespace {

// Names the virtual operations that were called, in order.
class RecordingWindow : public WindowBaseClass {
public:
    std::vector<std::string> calls;
    WPARAM keyReplacement = 0;
    WPARAM charReplacement = 0;
    int lastX = 0, lastY = 0;
    BOOL lastDouble = -1;

    void OnPaint(WPARAM) override { calls.push_back("OnPaint"); }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    void OnCommand(int, HWND, UINT) override { calls.push_back("OnCommand"); }
    void OnLButtonDown(BOOL dbl, int x, int y, UINT) override {
        calls.push_back("OnLButtonDown");
        lastDouble = dbl;
        lastX = x;
        lastY = y;
    }
    void OnSysColorChange() override { calls.push_back("OnSysColorChange"); }
    void OnTimer(UINT) override { calls.push_back("OnTimer"); }
    void OnSetFocus() override { calls.push_back("OnSetFocus"); }
    void OnKillFocus() override { calls.push_back("OnKillFocus"); }
    void onSettingChange(const char*) override { calls.push_back("onSettingChange"); }
    WPARAM OnKeyDown(UINT key, LPARAM lParam) override {
        calls.push_back("OnKeyDown");
        return keyReplacement ? keyReplacement : WindowBaseClass::OnKeyDown(key, lParam);
    }
    WPARAM OnChar(UINT ch, LPARAM lParam) override {
        calls.push_back("OnChar");
        return charReplacement ? charReplacement : WindowBaseClass::OnChar(ch, lParam);
    }
};

TEST(WindowBaseClass, NotifyReachesTheOldProcedureExactlyOnce) {
    CountingWindow counting;
    WindowBaseClass object;
    object.Attach(counting.Handle());
    NMHDR header = {counting.Handle(), 42, 0};
    LRESULT answer = SendMessageA(counting.Handle(), WM_NOTIFY, 42, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(counting.Count(WM_NOTIFY), 1);
    EXPECT_EQ(answer, CountingWindow::NotifyAnswer);
    ASSERT_EQ(counting.Received(WM_NOTIFY).size(), 1u);
    EXPECT_EQ(counting.Received(WM_NOTIFY)[0].wParam, 42u);
    EXPECT_EQ(counting.Received(WM_NOTIFY)[0].lParam, reinterpret_cast<LPARAM>(&header));
}

TEST(WindowBaseClass, KeyDownAndCharOverridesChangeWhatIsPassedOn) {
    CountingWindow counting;
    RecordingWindow object;
    object.keyReplacement = VK_TAB;
    object.charReplacement = 'z';
    object.Attach(counting.Handle());
    SendMessageA(counting.Handle(), WM_KEYDOWN, VK_RETURN, 0x1C0001);
    SendMessageA(counting.Handle(), WM_CHAR, 'a', 0x1E0001);
    ASSERT_EQ(counting.Count(WM_KEYDOWN), 1);
    EXPECT_EQ(counting.Received(WM_KEYDOWN)[0].wParam, static_cast<WPARAM>(VK_TAB));
    EXPECT_EQ(counting.Received(WM_KEYDOWN)[0].lParam, 0x1C0001);
    ASSERT_EQ(counting.Count(WM_CHAR), 1);
    EXPECT_EQ(counting.Received(WM_CHAR)[0].wParam, static_cast<WPARAM>('z'));
}

TEST(WindowBaseClass, BaseKeyHandlersPassTheLowEightBits) {
    CountingWindow counting;
    WindowBaseClass object;
    object.Attach(counting.Handle());
    SendMessageA(counting.Handle(), WM_KEYDOWN, 0x141, 0);
    SendMessageA(counting.Handle(), WM_CHAR, 'q', 0);
    EXPECT_EQ(counting.Received(WM_KEYDOWN).at(0).wParam, 0x41u);
    EXPECT_EQ(counting.Received(WM_CHAR).at(0).wParam, static_cast<WPARAM>('q'));
}

struct RouteCase {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* expectedCall;  // null: no virtual call
};

TEST(WindowBaseClass, RoutesMessagesToTheirOperationsAndPassesThemOn) {
    const RouteCase cases[] = {
        {WM_PAINT, 0, 0, "OnPaint"},
        {WM_SYSCOLORCHANGE, 0, 0, "OnSysColorChange"},
        {WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("intl"), "onSettingChange"},
        {WM_COMMAND, MAKEWPARAM(5, 0), 0, "OnCommand"},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7, 9), "OnLButtonDown"},
        {WM_TIMER, 3, 0, nullptr},  // the router never calls OnTimer
        {WM_SIZE, 0, 0, nullptr},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.message);
        CountingWindow counting;
        RecordingWindow object;
        object.Attach(counting.Handle());
        SendMessageA(counting.Handle(), c.message, c.wParam, c.lParam);
        if (c.expectedCall) {
            ASSERT_EQ(object.calls.size(), 1u);
            EXPECT_EQ(object.calls[0], c.expectedCall);
        } else {
            EXPECT_TRUE(object.calls.empty());
        }
        EXPECT_EQ(counting.Count(c.message), 1);
    }
}

TEST(WindowBaseClass, FocusAndItsNotifications) {
    CountingWindow first;
    CountingWindow second;
    ShowWindow(first.Handle(), SW_SHOW);
    ShowWindow(second.Handle(), SW_SHOW);
    RecordingWindow a, b;
    a.Attach(first.Handle());
    b.Attach(second.Handle());
    a.Focus();
    EXPECT_EQ(GetFocus(), first.Handle());
    EXPECT_EQ(a.calls, std::vector<std::string>{"OnSetFocus"});
    a.calls.clear();
    b.calls.clear();
    const int killsBefore = first.Count(WM_KILLFOCUS);
    const int setsBefore = second.Count(WM_SETFOCUS);
    b.Focus();
    EXPECT_EQ(GetFocus(), second.Handle());
    EXPECT_EQ(a.calls, std::vector<std::string>{"OnKillFocus"});
    EXPECT_EQ(b.calls, std::vector<std::string>{"OnSetFocus"});
    // Both still reached the windows' own procedures, once each.
    EXPECT_EQ(first.Count(WM_KILLFOCUS), killsBefore + 1);
    EXPECT_EQ(second.Count(WM_SETFOCUS), setsBefore + 1);
}

TEST(WindowBaseClass, DoubleClickPassesSignedCoordinates) {
    CountingWindow counting;
    RecordingWindow object;
    object.Attach(counting.Handle());
    SendMessageA(counting.Handle(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(-5, -12));
    EXPECT_EQ(object.lastDouble, TRUE);
    EXPECT_EQ(object.lastX, -5);
    EXPECT_EQ(object.lastY, -12);
}

TEST(WindowBaseClass, DestroyingLeavesNoMapEntryAndRestoresTheProcedure) {
    CountingWindow counting;
    HWND handle = counting.Handle();
    RecordingWindow object;
    object.Attach(handle);
    EXPECT_TRUE(g_InstanceSubclasser.Knows(handle));
    EXPECT_EQ(g_InstanceSubclasser.ObjectFor(handle), &object);
    DestroyWindow(handle);
    EXPECT_FALSE(g_InstanceSubclasser.Knows(handle));
    EXPECT_EQ(object.calls, std::vector<std::string>{"OnDestroy"});
    // WM_NCDESTROY went to the restored procedure directly.
    EXPECT_EQ(counting.Count(WM_DESTROY), 1);
    EXPECT_EQ(counting.Count(WM_NCDESTROY), 1);
    EXPECT_EQ(object.Window(), handle);  // the stale handle stays
}

TEST(WindowBaseClass, UnsubclassPutsTheOldProcedureBack) {
    CountingWindow counting;
    WindowBaseClass object;
    object.Attach(counting.Handle());
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(counting.Handle(), GWLP_WNDPROC)), SubclassWndProc);
    EXPECT_TRUE(g_InstanceSubclasser.Unsubclass(counting.Handle()));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(counting.Handle(), GWLP_WNDPROC)),
              CountingWindow::Procedure());
    EXPECT_FALSE(g_InstanceSubclasser.Knows(counting.Handle()));
}

TEST(WindowBaseClass, AttachingSomethingThatIsNoWindowRecordsNothing) {
    CountingWindow counting;
    HWND gone = counting.Handle();
    DestroyWindow(gone);
    WindowBaseClass object;
    object.Attach(gone);
    EXPECT_EQ(object.Window(), nullptr);
    EXPECT_FALSE(g_InstanceSubclasser.Knows(gone));
}

TEST(WindowBaseClass, CallOldProcWithoutSavedProcedureAnswersZero) {
    CountingWindow counting;
    EXPECT_EQ(g_InstanceSubclasser.CallOldProc(counting.Handle(), WM_NOTIFY, 0, 0), 0);
    EXPECT_EQ(counting.Count(WM_NOTIFY), 0);
    EXPECT_FALSE(g_InstanceSubclasser.Knows(counting.Handle()));
}

TEST(WindowBaseClass, DestructorDestroysAWindowStillAlive) {
    CountingWindow counting;
    {
        WindowBaseClass object;
        object.Attach(counting.Handle());
    }
    EXPECT_FALSE(IsWindow(counting.Handle()));
    EXPECT_FALSE(g_InstanceSubclasser.Knows(counting.Handle()));
}

// A dialog object that records the dialog operations.
class RecordingDialog : public DialogBaseClass {
public:
    explicit RecordingDialog(int index) : index_(index) {}
    std::vector<std::string> calls;
    std::vector<UINT> dialogMessages;
    bool throwFromIndex = false;
    HBRUSH editBrush = nullptr;

    int GetDialogIndex() override {
        if (throwFromIndex) throw std::runtime_error("no index");
        return index_;
    }
    INT_PTR OnDialogMessage(UINT message, WPARAM w, LPARAM l) override {
        dialogMessages.push_back(message);
        return DialogBaseClass::OnDialogMessage(message, w, l);
    }
    BOOL OnInitDialog(HWND focus, LPARAM lParam) override {
        calls.push_back("OnInitDialog");
        initParam = lParam;
        return DialogBaseClass::OnInitDialog(focus, lParam);
    }
    BOOL OnDialogCommand(int id, HWND control, UINT code) override {
        calls.push_back("OnDialogCommand " + std::to_string(id));
        return DialogBaseClass::OnDialogCommand(id, control, code);
    }
    void OnCommand(int id, HWND, UINT) override { calls.push_back("OnCommand " + std::to_string(id)); }
    BOOL OnDialogNotify(int, NMHDR*) override {
        calls.push_back("OnDialogNotify");
        return TRUE;
    }
    BOOL OnDrawItem(int, DRAWITEMSTRUCT*) override {
        calls.push_back("OnDrawItem");
        return FALSE;
    }
    HBRUSH OnCtlColorEdit(HDC, HWND) override {
        calls.push_back("OnCtlColorEdit");
        return editBrush;
    }
    BOOL OnEraseBkgnd(HDC) override {
        calls.push_back("OnEraseBkgnd");
        return FALSE;
    }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    LPARAM initParam = 0;

private:
    int index_;
};

class DialogBaseClassTest : public testing::Test {
protected:
    StandInMainWindow main_{100, 100, 600, 400};
};

std::string Title(HWND window) {
    char text[128] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

TEST_F(DialogBaseClassTest, DoModelessWithoutIndexShowsTheObjectsOwnDialog) {
    RecordingDialog find(DLG_FIND);
    HWND dialog = find.DoModeless(main_.Handle());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(find.Window(), dialog);  // attached before the create call returned
    EXPECT_EQ(Title(dialog), "Find");
    EXPECT_NE(GetDlgItem(dialog, 2310), nullptr);
    EXPECT_EQ(find.initParam, reinterpret_cast<LPARAM>(&find));
    EXPECT_EQ(find.calls.at(0), "OnInitDialog");
    DestroyWindow(dialog);
}

TEST_F(DialogBaseClassTest, DoModelessWithAnIndexShowsThatEntryInstead) {
    RecordingDialog object(DLG_FIND);
    HWND dialog = object.DoModeless(main_.Handle(), DLG_CONFIRM_PASSWORD);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Title(dialog), "Confirm Password");
    EXPECT_NE(GetDlgItem(dialog, 2300), nullptr);
    DestroyWindow(dialog);
}

TEST_F(DialogBaseClassTest, DestroyedDialogLeavesNoMapEntry) {
    RecordingDialog find(DLG_FIND);
    HWND dialog = find.DoModeless(main_.Handle());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(g_InstanceSubclasser.Knows(dialog));
    DestroyWindow(dialog);
    EXPECT_FALSE(g_InstanceSubclasser.Knows(dialog));
    EXPECT_EQ(find.calls.back(), "OnDestroy");
    // A later message for the same handle value finds no object.
    EXPECT_EQ(BaseDialogProc(dialog, WM_COMMAND, IDOK, 0), FALSE);
}

TEST_F(DialogBaseClassTest, MessagesBeforeInitDialogAreAnsweredFalse) {
    CountingWindow unattached;
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(BaseDialogProc(unattached.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE), FALSE);
    EXPECT_EQ(BaseDialogProc(unattached.Handle(), WM_COMMAND, IDOK, 0), FALSE);
    EXPECT_FALSE(g_InstanceSubclasser.Knows(unattached.Handle()));

    // In a real creation nothing reaches the object before WM_INITDIALOG.
    RecordingDialog find(DLG_FIND);
    HWND dialog = find.DoModeless(main_.Handle());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(find.calls.at(0), "OnInitDialog");
    DestroyWindow(dialog);
}

TEST_F(DialogBaseClassTest, DialogMessagesReachTheirOperations) {
    RecordingDialog find(DLG_FIND);
    find.editBrush = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    HWND dialog = find.DoModeless(main_.Handle());
    ASSERT_NE(dialog, nullptr);
    find.calls.clear();

    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(2311, BN_CLICKED), 0);
    // The window router sees WM_COMMAND first, then the dialog router.
    ASSERT_EQ(find.calls.size(), 2u);
    EXPECT_EQ(find.calls[0], "OnCommand 2311");
    EXPECT_EQ(find.calls[1], "OnDialogCommand 2311");

    find.calls.clear();
    NMHDR header = {dialog, 2310, 0};
    SendMessageA(dialog, WM_NOTIFY, 2310, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(find.calls, std::vector<std::string>{"OnDialogNotify"});

    find.calls.clear();
    HDC dc = GetDC(dialog);
    LRESULT brush = SendMessageA(dialog, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, 2310)));
    EXPECT_EQ(find.calls, std::vector<std::string>{"OnCtlColorEdit"});
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), find.editBrush);

    find.calls.clear();
    SendMessageA(dialog, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(find.calls, std::vector<std::string>{"OnEraseBkgnd"});
    ReleaseDC(dialog, dc);

    find.calls.clear();
    DRAWITEMSTRUCT item = {};
    SendMessageA(dialog, WM_DRAWITEM, 2310, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(find.calls, std::vector<std::string>{"OnDrawItem"});

    find.dialogMessages.clear();
    SendMessageA(dialog, WM_APP + 3, 0, 0);
    EXPECT_EQ(find.dialogMessages, std::vector<UINT>{WM_APP + 3});
    DestroyWindow(dialog);
}

TEST_F(DialogBaseClassTest, BaseCommandHandlerEndsOnOkAndCancelOnly) {
    RecordingDialog find(DLG_FIND);
    HWND dialog = find.DoModeless(main_.Handle());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(IsWindowVisible(dialog));
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(2311, BN_CLICKED), 0);
    EXPECT_TRUE(IsWindowVisible(dialog));
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowVisible(dialog));  // EndDialog hides a modeless dialog
    DestroyWindow(dialog);
}

TEST_F(DialogBaseClassTest, ItemTextRoundTrips) {
    RecordingDialog find(DLG_FIND);
    HWND dialog = find.DoModeless(main_.Handle());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(find.GetItemText(2312), "Match &case ");
    const std::string long_text(300, 'x');
    find.SetItemText(2310, long_text.c_str());
    EXPECT_EQ(find.GetItemText(2310), long_text);
    find.SetItemText(2310, nullptr);
    EXPECT_EQ(find.GetItemText(2310), "");
    EXPECT_EQ(find.GetItemText(9999), "");  // no such control
    DestroyWindow(dialog);
}

TEST_F(DialogBaseClassTest, ExceptionDuringCreationReEnablesTheOwnerAndContinues) {
    RecordingDialog broken(DLG_FIND);
    broken.throwFromIndex = true;
    EnableWindow(main_.Handle(), FALSE);
    EXPECT_THROW(broken.DoModeless(main_.Handle()), std::runtime_error);
    EXPECT_TRUE(IsWindowEnabled(main_.Handle()));
    EXPECT_EQ(broken.Window(), nullptr);
}

}  // namespace

namespace {

TEST_F(DialogBaseClassTest, NoTemplateMeansInsufficientMemoryAndNoWindow) {
    DialogAnswerer answerer;
    RecordingDialog object(DLG_FIND);
    EXPECT_EQ(object.DoModeless(main_.Handle(), DialogCount), nullptr);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Insufficient memory."});
    EXPECT_EQ(object.Window(), nullptr);
}

TEST_F(DialogBaseClassTest, DiagnosticLines) {
    LogCapture log;
    CountingWindow unattached;
    g_InstanceSubclasser.CallOldProc(unattached.Handle(), WM_NULL, 0, 0);

    RecordingDialog broken(DLG_FIND);
    broken.throwFromIndex = true;
    EXPECT_THROW(broken.DoModeless(main_.Handle(), -1), std::runtime_error);

    CountingWindow counting;
    WindowBaseClass plain;
    plain.Attach(counting.Handle());
    NMHDR header = {counting.Handle(), 31, 0};
    SendMessageA(counting.Handle(), WM_NOTIFY, 31, reinterpret_cast<LPARAM>(&header));
    SendMessageA(counting.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 6));

    const std::string text = log.Text();
    const std::string handle = std::to_string(static_cast<int>(reinterpret_cast<INT_PTR>(unattached.Handle())));
    // Each a whole line after its time stamp (the file is written in text mode).
    for (const std::string& line : {
             "InstanceSubclasser::CallOldProc: No m_wndProcSaved hWnd " + handle,
             std::string("Exception in DialogBaseClass::DoModeless -1 (0xffffffff)"),
             std::string("WindowBaseClass::OnNotify: idCtrl 31"),
             std::string("WindowBaseClass::OnLButtonDown: fDoubleClick 0 x 4 y 6 keyFlags 1"),
         }) {
        size_t at = text.find(":\t" + line);
        ASSERT_NE(at, std::string::npos) << line << " not in:\n" << text;
        size_t end = at + 2 + line.size();
        ASSERT_LT(end, text.size());
        EXPECT_TRUE(text[end] == '\r' || text[end] == '\n') << line;
    }
}

}  // namespace
