// The main window's messages: sizing and moving, the minimum size, the menu
// and its check marks, the accelerators, and what reaches DefWindowProc.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/register.h"
#include "main_window_fixture.h"
#include "register_view/edit_grid.h"
#include "register_view/main_window_layout.h"
#include "register_view/view_choice.h"
#include "shell/main_accelerators.h"
#include "shell/main_window_commands.h"
#include "storage/account_file.h"
#include "win/support/dialog_answerer.h"
#include "workflows/account_workflows.h"
#include "workflows/find.h"
#include "win/support/test_window.h"

namespace {
// The search by command goes through the popups too. An id the menu lacks leaves the zeroed buffer
// untouched, so the result is an empty string and the comparison fails.
std::string MenuText(HMENU menu, UINT id) {
    char text[128] = {};
    GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

// Pass ids the menu holds: for a missing one GetMenuState returns -1, whose set bits would read as
// checked.
bool Checked(HMENU menu, UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

// A popup heading has no command id to search for, so it is read by its position.
std::string PopupText(HMENU menu, int position) {
    char text[64] = {};
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}
}  // namespace

// The handler answers WM_SIZING by writing into the rectangle behind lParam. The window starts at
// 0, 0, 800, 600, so a drag to 1000 by 700 has to come back as 800 by 600.
TEST_F(MainWindowTest, SizingKeepsTheSavedRectangle) {
    ASSERT_NE(Create(), nullptr);
    RECT proposed = {0, 0, 1000, 700};
    SendMessageA(window, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&proposed));
    EXPECT_EQ(proposed.left, SavedWindowRect.left);
    EXPECT_EQ(proposed.top, SavedWindowRect.top);
    EXPECT_EQ(proposed.right, 800);
    EXPECT_EQ(proposed.bottom, 600);
}

// The proposal is the starting 800 by 600 rectangle shifted by 120 and 45. It must come back
// unchanged, while the saved rectangle takes its edges and the options take its place and size:
// 920 - 120 = 800 and 645 - 45 = 600.
TEST_F(MainWindowTest, MovingStoresThePlaceAndLeavesTheRectangle) {
    ASSERT_NE(Create(), nullptr);
    RECT proposed = {120, 45, 920, 645};
    SendMessageA(window, WM_MOVING, 0, reinterpret_cast<LPARAM>(&proposed));
    EXPECT_EQ(proposed.left, 120);
    EXPECT_EQ(proposed.right, 920);
    EXPECT_EQ(SavedWindowRect.left, 120);
    EXPECT_EQ(SavedWindowRect.bottom, 645);
    const OptionsRecord& options = OptionsData();
    EXPECT_EQ(options.left, 120);
    EXPECT_EQ(options.top, 45);
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
}

// The borders count twice, once for each side, and the height also makes room for the caption and
// menu bar. Asking the system for these sizes keeps the test independent of the desktop's
// settings.
TEST_F(MainWindowTest, MinimumTrackingSizeComesFromTheSystemMetrics) {
    ASSERT_NE(Create(), nullptr);
    MINMAXINFO info = {};
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 790 + 2 * GetSystemMetrics(SM_CYFRAME));
    EXPECT_EQ(info.ptMinTrackSize.y, 546 + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
                                         2 * GetSystemMetrics(SM_CYFRAME));
}

TEST_F(MainWindowTest, MenuHasEveryItemWithItsText) {
    ASSERT_NE(Create(), nullptr);
    HMENU menu = GetMenu(window);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, g_hMenu);
    const char* popups[] = {"&File", "&Edit", "&View", "&Options", "&About"};
    ASSERT_EQ(GetMenuItemCount(menu), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PopupText(menu, i), popups[i]);

    const struct {
        UINT id;
        const char* text;
    } items[] = {
        {1002, "Create &New Account..."},
        {1003, "&Open Existing Account..."},
        {1004, "&Delete Existing Account..."},
        {1030, "&Rename Open Account..."},
        {1031, "&Export Account Data...\tCtrl+E"},
        {1061, "&Import...\tCtrl+I"},
        {1038, "&Account Info..."},
        {1060, "Restore from &Backup..."},
        {1007, "&Print...\tCtrl+P"},
        {1023, "E&xit Checkbook"},
        {1008, "&New Transaction\tCtrl+N"},
        {1009, "&Delete Transaction\tCtrl+D"},
        {1040, "&Find...\tCtrl+F"},
        {1017, "&Insert Date\tAlt+D"},
        {1022, "&Calculator\tF2"},
        {1010, "&Balance Checkbook...\tCtrl+B"},
        {1012, "&Current"},
        {1011, "&All"},
        {1026, "&MM/DD/YY"},
        {1027, "&DD/MM/YY"},
        {1028, "&YY/MM/DD"},
        {1029, "YY&/DD/MM"},
        {1035, "&Create Password..."},
        {1036, "C&hange Password..."},
        {1037, "&Remove Password..."},
        {1016, "&Tillory Help\tF1"},
        {1000, "&About..."},
        {1050, "&Undo\tCtrl+Z"},
        {1070, "&Redo\tCtrl+Y"},
        {1051, "Find Ne&xt\tF3"},
        {1052, "&First Transaction\tCtrl+Home"},
        {1053, "&Last Transaction\tCtrl+End"},
        {1100, "&Reports..."},
        {1080, "R&econcile..."},
        {1081, "Undo &Last Reconcile"},
        {1090, "Sc&hedule This Transaction..."},
        {1091, "Scheduled &Transactions..."},
    };
    // Looking items up by id proves their texts but not their places; the id lists below check the
    // order.
    for (const auto& item : items) EXPECT_EQ(MenuText(menu, item.id), item.text) << item.id;

    // Separators and order of the File popup.
    HMENU file = GetSubMenu(menu, 0);
    // GetMenuItemID returns 0 for a separator, so the zeros here are separators, and an item that
    // slips to the other side of one fails the test.
    const int fileIds[] = {1002, 1003, 0, 1004, 1030, 0, 1031, 1061, 0, 1038, 0, 1060, 0, 1007, 0, 1023};
    ASSERT_EQ(GetMenuItemCount(file), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<int>(GetMenuItemID(file, i)), fileIds[i]) << i;
    HMENU edit = GetSubMenu(menu, 1);
    const int editIds[] = {1050, 1070, 0, 1008, 1009, 0, 1040, 1051, 0, 1017, 0, 1022, 0, 1010, 1080, 1081, 0, 1090, 1091};
    ASSERT_EQ(GetMenuItemCount(edit), 19);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(static_cast<int>(GetMenuItemID(edit, i)), editIds[i]) << i;
    // Nothing to undo or redo before a change.
    EXPECT_TRUE(GetMenuState(menu, 1050, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(menu, 1070, MF_BYCOMMAND) & MF_GRAYED);
    HMENU view = GetSubMenu(menu, 2);
    const int viewIds[] = {1012, 1011, 0, 1052, 1053, 0, 1100};
    ASSERT_EQ(GetMenuItemCount(view), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(static_cast<int>(GetMenuItemID(view, i)), viewIds[i]) << i;
    HMENU options = GetSubMenu(menu, 3);
    // These two entries open popups of their own, so they have no command id and are read by
    // position.
    EXPECT_EQ(PopupText(options, 0), "&Date Format");
    EXPECT_EQ(PopupText(options, 1), "&Password Protect");
}

// The format is set before Create, because the marks are read from a freshly made window without
// any command being sent. Format n belongs to item 1026 + n, so format 2 must check 1028 and leave
// 1026, 1027 and 1029 unchecked.
TEST_F(MainWindowTest, CheckMarksShowTheCurrentViewAndTheDateFormatInForce) {
    for (int format = 0; format < 4; ++format) {
        g_Date.SetFormat(format);
        ASSERT_NE(Create(), nullptr);
        HMENU menu = GetMenu(window);
        EXPECT_TRUE(Checked(menu, 1012));
        EXPECT_FALSE(Checked(menu, 1011));
        for (int item = 0; item < 4; ++item)
            EXPECT_EQ(Checked(menu, 1026 + item), item == format) << format << " " << item;
        Destroy();
    }
    // g_Date outlives the window, so the first format is put back for the tests that follow.
    g_Date.SetFormat(0);
}

namespace {
// One key message to offer to the accelerator table. The kind of message matters as much as the
// key: 'D' in WM_KEYDOWN is a virtual key, while in WM_CHAR or WM_SYSCHAR it is a character.
struct KeyCase {
    const char* name;
    UINT message;
    WPARAM key;
    LPARAM lParam;
    BYTE modifier;  // VK_CONTROL, VK_MENU or 0
    int expected;   // 0: not translated
};
}  // namespace

// Runs key messages through the table and looks at the WM_COMMAND that comes out. RecordCommands
// must come first: it swallows the commands, so that Print, Import or Delete do not really start
// and open their dialogs.
TEST_F(MainWindowTest, AcceleratorsTurnTheirKeysIntoCommands) {
    ASSERT_NE(Create(), nullptr);
    HACCEL table = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1020));
    ASSERT_NE(table, nullptr);
    RecordCommands();
    // Bit 29 of a key message's lParam says that Alt was down, and character accelerators with Alt
    // depend on it.
    const LPARAM altDown = 1 << 29;
    const KeyCase cases[] = {
        {"F1", WM_KEYDOWN, VK_F1, 0, 0, 1016},
        {"F2", WM_KEYDOWN, VK_F2, 0, 0, 1022},
        {"Alt+d", WM_SYSCHAR, 'd', altDown, VK_MENU, 1017},
        {"Alt+D", WM_SYSCHAR, 'D', altDown, VK_MENU, 1017},
        {"character 6", WM_CHAR, 6, 0, 0, 1040},
        {"Ctrl+F", WM_KEYDOWN, 'F', 0, VK_CONTROL, 1040},
        {"F alone", WM_KEYDOWN, 'F', 0, 0, 0},
        {"d without Alt", WM_CHAR, 'd', 0, 0, 0},
        {"Alt+e", WM_SYSCHAR, 'e', altDown, VK_MENU, 0},
        {"F3", WM_KEYDOWN, VK_F3, 0, 0, 1051},
        {"Ctrl+F3", WM_KEYDOWN, VK_F3, 0, VK_CONTROL, 0},
        {"Ctrl+Home", WM_KEYDOWN, VK_HOME, 0, VK_CONTROL, 1052},
        {"Ctrl+End", WM_KEYDOWN, VK_END, 0, VK_CONTROL, 1053},
        {"Home alone", WM_KEYDOWN, VK_HOME, 0, 0, 0},
        {"End alone", WM_KEYDOWN, VK_END, 0, 0, 0},
        {"F4", WM_KEYDOWN, VK_F4, 0, 0, 0},
        {"Ctrl+Z", WM_KEYDOWN, 'Z', 0, VK_CONTROL, 1050},
        {"Ctrl+Y", WM_KEYDOWN, 'Y', 0, VK_CONTROL, 1070},
        {"Ctrl+N", WM_KEYDOWN, 'N', 0, VK_CONTROL, 1008},
        {"Ctrl+D", WM_KEYDOWN, 'D', 0, VK_CONTROL, 1009},
        {"Ctrl+I", WM_KEYDOWN, 'I', 0, VK_CONTROL, 1061},
        {"Ctrl+P", WM_KEYDOWN, 'P', 0, VK_CONTROL, 1007},
        {"Ctrl+E", WM_KEYDOWN, 'E', 0, VK_CONTROL, 1031},
        {"Ctrl+B", WM_KEYDOWN, 'B', 0, VK_CONTROL, 1010},
        {"Z alone", WM_KEYDOWN, 'Z', 0, 0, 0},
        {"D alone", WM_KEYDOWN, 'D', 0, 0, 0},
    };
    // Undo and Redo are grayed while there is nothing to take back; a grayed
    // item's key sends no command (see the end).
    HMENU menu = GetMenu(window);
    // Both items stay enabled for the whole table, because Ctrl+Z and Ctrl+Y are among its cases.
    EnableMenuItem(menu, 1050, MF_BYCOMMAND | MF_ENABLED);
    EnableMenuItem(menu, 1070, MF_BYCOMMAND | MF_ENABLED);
    for (const KeyCase& c : cases) {
        BYTE keys[256] = {};
        // TranslateAccelerator takes the modifiers from the thread's keyboard state, not from the
        // message. The high bit, 0x80, means held down, and starting from a zeroed array releases
        // the modifier of the case before.
        if (c.modifier) keys[c.modifier] = 0x80;
        SetKeyboardState(keys);
        commands.clear();
        // The message is addressed to a child control, as when a cell has the focus, yet the
        // command must arrive at the main window.
        MSG msg = {ControlHandles[8], c.message, c.key, c.lParam, 0, {0, 0}};
        int translated = TranslateAcceleratorA(window, table, &msg);
        EXPECT_EQ(translated != 0, c.expected != 0) << c.name;
        if (c.expected) {
            // The command is sent, not posted, so it is already recorded when TranslateAccelerator
            // returns. A size of one also rules out a key that fires twice.
            ASSERT_EQ(commands.size(), 1u) << c.name;
            EXPECT_EQ(commands[0], c.expected) << c.name;
        } else {
            EXPECT_TRUE(commands.empty()) << c.name;
        }
    }
    // The same Ctrl+Z that gave 1050 in the table must now give nothing. Only the missing command
    // is checked here, not the return value.
    EnableMenuItem(menu, 1050, MF_BYCOMMAND | MF_GRAYED);
    BYTE control[256] = {};
    control[VK_CONTROL] = 0x80;
    SetKeyboardState(control);
    commands.clear();
    MSG undo = {ControlHandles[8], WM_KEYDOWN, 'Z', 0, 0, {0, 0}};
    TranslateAcceleratorA(window, table, &undo);
    EXPECT_TRUE(commands.empty()) << "Ctrl+Z with Undo grayed";
    // Releases Control again, since the keyboard state belongs to the thread and would carry over
    // into later tests.
    BYTE keys[256] = {};
    SetKeyboardState(keys);
}

// DefWindowProcA as the program calls it, through its import table, so a test
// can see which messages reach it.
namespace {
using DefProc = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
// Where RecordingDefProc passes its messages on. It has to be filled before a message reaches the
// recorder, which is why PatchDefWindowProc stores the old address before it writes the new one.
DefProc g_realDefProc;
std::vector<std::pair<UINT, WPARAM>> g_defCalls;

// Notes just the commands and key-downs the tests ask about, so paints and other traffic do not
// disturb the counts. Everything is still passed on, so the window goes on working as usual.
LRESULT WINAPI RecordingDefProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND || message == WM_SYSKEYDOWN || message == WM_KEYDOWN)
        g_defCalls.push_back({message, wParam});
    return g_realDefProc(hWnd, message, wParam, lParam);
}

// Swaps the import-table entry of user32!DefWindowProcA in this executable.
bool PatchDefWindowProc(void* replacement, DefProc* previous) {
    // A module handle is the address the image is loaded at, and the offsets in its headers are
    // relative to that address, so each is added to base.
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    FARPROC target = GetProcAddress(GetModuleHandleA("user32.dll"), "DefWindowProcA");
    auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
    bool patched = false;
    // Two nested lists without a stored length: the descriptors, one for each imported DLL, end at
    // a zero Name, and the slots of one DLL end at a zero Function.
    for (; import->Name; ++import) {
        auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
        for (; thunk->u1.Function; ++thunk) {
            auto* slot = reinterpret_cast<ULONG_PTR*>(&thunk->u1.Function);
            // A slot matches when it holds the real function. Once previous has been filled, a
            // slot that already holds the recorder matches as well, so patching a second time
            // still reports success.
            bool isTarget = *slot == reinterpret_cast<ULONG_PTR>(target) ||
                            (previous && *previous && *slot == reinterpret_cast<ULONG_PTR>(RecordingDefProc));
            if (!isTarget) continue;
            DWORD old;
            // The import table may lie in read-only memory, so the slot is opened for writing and
            // its former protection is put back afterwards.
            VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
            // Filled once, from the first matching slot, and kept from then on. Taking it again
            // from a slot that holds the recorder would make RecordingDefProc call itself without
            // end.
            if (previous && !*previous) *previous = reinterpret_cast<DefProc>(*slot);
            *slot = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(slot, sizeof *slot, old, &old);
            patched = true;
        }
    }
    return patched;
}
}  // namespace

// Sends command ids the window has no action for, then one edit notification, and expects them all
// at the default procedure in the order they were sent.
TEST_F(MainWindowTest, CommandsWithoutAHandlerAndControlNotificationsReachDefWindowProc) {
    ASSERT_NE(Create(), nullptr);
    g_realDefProc = nullptr;
    ASSERT_TRUE(PatchDefWindowProc(reinterpret_cast<void*>(RecordingDefProc), &g_realDefProc));
    g_defCalls.clear();
    const int unhandled[] = {1005, 1006, 1013, 1014, 1015, 1018, 1019, 1020, 1021,
                             1024, 1025, 1032, 1033, 1034, 1039, 1130, 1264, 5000};
    for (int id : unhandled) SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    // An edit notification from a grid cell, as the cells send them.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(1131, EN_CHANGE), reinterpret_cast<LPARAM>(ControlHandles[1]));
    PatchDefWindowProc(reinterpret_cast<void*>(g_realDefProc), nullptr);
    // The 18 ids and the one notification make 19 records. An exact count also catches a message
    // that is passed on twice.
    ASSERT_EQ(g_defCalls.size(), std::size(unhandled) + 1);
    for (size_t i = 0; i < std::size(unhandled); ++i) EXPECT_EQ(LOWORD(g_defCalls[i].second), unhandled[i]);
    // Compares the whole wParam, so the notification code in the high word must arrive along with
    // the control id.
    EXPECT_EQ(g_defCalls.back().second, MAKEWPARAM(1131, EN_CHANGE));
}

// Wine takes a character accelerator with Alt on the letter's key-down; the
// default window procedure must still see that key-down, or it takes the
// release of Alt for a bare Alt press and opens the menu bar.
TEST_F(MainWindowTest, AKeyDownTakenByAnAltAcceleratorStillReachesDefWindowProc) {
    ASSERT_NE(Create(), nullptr);
    HACCEL table = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1020));
    ASSERT_NE(table, nullptr);
    RecordCommands();
    // Bit 29 marks Alt as held, and the low word is the repeat count, here 1.
    const LPARAM altDown = (1 << 29) | 1;
    const struct {
        const char* name;
        UINT message;
        WPARAM key;
        BYTE modifier;
        int command;      // what the accelerators make of it, 0 for nothing
        bool reachesDef;  // the key-down also goes to DefWindowProcA
    } cases[] = {
        {"Alt+D key-down", WM_SYSKEYDOWN, 'D', VK_MENU, 1017, true},
        {"Alt+E key-down", WM_SYSKEYDOWN, 'E', VK_MENU, 0, false},  // left to the loop
        {"F1 key-down", WM_KEYDOWN, VK_F1, 0, 1016, false},
        {"Ctrl+Home key-down", WM_KEYDOWN, VK_HOME, VK_CONTROL, 1052, false},
    };
    // g_realDefProc stays as an earlier test may have found it: the slot may
    // still hold the recording procedure.
    ASSERT_TRUE(PatchDefWindowProc(reinterpret_cast<void*>(RecordingDefProc), &g_realDefProc));
    for (const auto& c : cases) {
        BYTE keys[256] = {};
        if (c.modifier) keys[c.modifier] = 0x80;
        SetKeyboardState(keys);
        commands.clear();
        // Both records start empty for each case, so a command or key-down left from the previous
        // one cannot satisfy this one.
        g_defCalls.clear();
        MSG msg = {ControlHandles[8], c.message, c.key, c.message == WM_SYSKEYDOWN ? altDown : 1, 0, {0, 0}};
        bool taken = TranslateMainAccelerator(window, table, msg);
        // The result tells the message loop whether the key is used up. Alt+E is not taken, so it
        // must produce no command and must not have been passed to the default procedure here, or
        // the loop would deliver it a second time.
        EXPECT_EQ(taken, c.command != 0) << c.name;
        EXPECT_EQ(commands, c.command ? std::vector<int>{c.command} : std::vector<int>{}) << c.name;
        std::vector<std::pair<UINT, WPARAM>> expected;
        // The expected record holds the original message and key, so Alt+D must reach the default
        // procedure as WM_SYSKEYDOWN with 'D', not as the command made from it.
        if (c.reachesDef) expected.push_back({c.message, c.key});
        EXPECT_EQ(g_defCalls, expected) << c.name;
    }
    PatchDefWindowProc(reinterpret_cast<void*>(g_realDefProc), nullptr);
    BYTE keys[256] = {};
    SetKeyboardState(keys);
}

TEST_F(MainWindowTest, OpeningAMenuClosesTheFindWindow) {
    ASSERT_NE(Create(), nullptr);
    RunFindCommand(window);
    HWND find = FindDialogWindow();
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(IsWindow(find));
    // Windows sends this message when a popup is about to open. Sending it directly runs the
    // handler without a real menu, whose modal loop would hold up the test.
    SendMessageA(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(GetMenu(window), 0)), 0);
    // Both checks are needed: the program must forget the handle, and the window itself must be
    // gone.
    EXPECT_EQ(FindDialogWindow(), nullptr);
    EXPECT_FALSE(IsWindow(find));
    // With no Find window a menu opening is harmless.
    SendMessageA(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(GetMenu(window), 1)), 0);
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(MainWindowTest, CloseWithoutAnAccountSavesTheOptionsAndQuitsWithZero) {
    ASSERT_NE(Create(), nullptr);
    // With the file removed first, finding it again after the close proves that the close wrote
    // it.
    ASSERT_TRUE(DeleteFileA(OptionsFilePath));
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    MSG msg;
    // Takes the quit message out of the queue as well as checking it; left there, it would end the
    // next modal loop.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExA(OptionsFilePath, GetFileExInfoStandard, &data));
    // The file must be exactly one options record long, so a cut-off or appended write fails.
    EXPECT_EQ(data.nFileSizeLow, sizeof(OptionsRecord));
    // The handle is dead, and Windows may give its value to another window, so TearDown must not
    // act on it.
    window = nullptr;
}

TEST_F(MainWindowTest, QuitRequestPostsClose) {
    ASSERT_NE(Create(), nullptr);
    SendMessageA(window, WM_COMMAND, 1001, 0);
    EXPECT_TRUE(IsWindow(window));  // posted, not sent
    // Delivers the posted WM_CLOSE, which destroys the window.
    PumpMessages();
    EXPECT_FALSE(IsWindow(window));
    window = nullptr;
}

TEST_F(MainWindowTest, ViewCommandsMoveTheCheckMarkAndSetTheView) {
    ASSERT_NE(Create(), nullptr);
    HMENU menu = GetMenu(window);
    SendMessageA(window, WM_COMMAND, 1011, 0);
    EXPECT_TRUE(Checked(menu, 1011));
    EXPECT_FALSE(Checked(menu, 1012));
    EXPECT_EQ(ViewMenuId, 1011);
    EXPECT_FALSE(TestLedger().currentView);
    // Choosing the checked item again keeps it checked.
    SendMessageA(window, WM_COMMAND, 1011, 0);
    EXPECT_TRUE(Checked(menu, 1011));
    // Goes back to the current view through a direct call instead of the menu command; the check
    // mark and the ledger's flag must follow all the same.
    SelectViewCurrent(TestLedger());
    EXPECT_TRUE(Checked(menu, 1012));
    EXPECT_FALSE(Checked(menu, 1011));
    EXPECT_TRUE(TestLedger().currentView);
}

TEST_F(MainWindowTest, DateFormatCommandsMoveTheCheckMarkAndSetTheFormat) {
    g_Date.SetFormat(0);
    ASSERT_NE(Create(), nullptr);
    HMENU menu = GetMenu(window);
    // The order starts away from format 0, which is in force, so each command makes a real change:
    // 1028 sets format 2, then come 1, 3 and 0. Ending with 1026 leaves the first format for later
    // tests.
    for (int id : {1028, 1027, 1029, 1026}) {
        SendMessageA(window, WM_COMMAND, id, 0);
        EXPECT_EQ(g_Date.m_DateFormat, id - 1026);
        for (int item = 1026; item <= 1029; ++item) EXPECT_EQ(Checked(menu, item), item == id) << id;
    }
}

namespace {
// An account of three dated payments, written as the program stores it.
std::string WriteThreePayments(const std::string& path) {
    // The file is the header followed directly by the records, as raw bytes. Zeroing the
    // structures first gives unset fields a known value. The same bytes are returned so the caller
    // can compare the file with them later.
    ACCOUNTDATA header = {};
    header.fileMarker = AccountFileMarker;
    std::strcpy(header.accountName, "Household");
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (int i = 0; i < 3; ++i) {
        TransRecord r = {};
        // Gives the keys 20260110 to 20260112. In January the day of the month is also the day of
        // the year, so dayOfYear takes the same 10 + i.
        std::snprintf(r.dateKey, sizeof r.dateKey, "202601%02d", 10 + i);
        r.year = 2026;
        r.dayOfYear = static_cast<uint16_t>(10 + i);
        std::snprintf(r.description, sizeof r.description, "Payment %d", i);
        r.payment = 10.0 + i;
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // account is opened.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return bytes;
}

std::string FileBytes(const std::string& path) {
    // Binary mode keeps line-end bytes as they are, which the byte-for-byte comparison needs.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST_F(MainWindowTest, DeleteTransactionAnsweredNoChangesNothing) {
    ASSERT_NE(Create(), nullptr);
    DialogAnswerer answerer;
    const std::string path = temp.Path() + "CHECK1.CKB";
    const std::string stored = WriteThreePayments(path);
    OpenAccount(TestState(), OpenFor(path.c_str()));
    ASSERT_TRUE(TestLedger().accountOpen);
    EXPECT_TRUE(answerer.Boxes().empty());
    // The focused row holds a transaction, so Yes would delete one.
    ASSERT_GE(TestGrid().m_Focus, 0);
    ASSERT_NE(TestRows().rowNodes[TestGrid().m_Focus], nullptr);
    const size_t before = TestLedger().Count();
    ASSERT_EQ(before, 3u);

    // The answer has to be arranged beforehand: SendMessage does not return until the message box
    // has been closed.
    answerer.AnswerNextMessageBox(IDNO);
    SendMessageA(window, WM_COMMAND, 1009, 0);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "Are you sure?");
    EXPECT_EQ(answerer.Boxes()[0].caption, "Delete Transaction");
    EXPECT_EQ(TestLedger().Count(), before);
    EXPECT_FALSE(TestLedger().Modified());
    // An unchanged count would not show a file that was rewritten, so the stored bytes are
    // compared too.
    EXPECT_EQ(FileBytes(path), stored);

    // The account is put away by hand before TearDown destroys the window, so the destruction
    // meets no open account and the next test starts with an empty register.
    TestLedger().accountOpen = false;
    TestLedger().ClearRegister();
    TestGrid().ResetGrid();
}
