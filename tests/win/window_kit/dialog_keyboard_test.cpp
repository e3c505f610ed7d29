// The keyboard alone reaches everything: every menu item has a letter of its
// own in its menu, and Tab visits every control of a table dialog a user can
// change (text boxes, lists, check boxes, radio buttons, the About link).
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "workflows/app_commands.h"
#include "shell/main_window.h"
#include "win/window_kit/expected_dialogs.h"
#include "win/support/shell_recorder.h"
#include "win/support/test_windows.h"
#include "window_kit/controls/hot_link_text.h"
#include "window_kit/dialogs/dialog_table.h"

namespace {

// Finds the letter after the first single "&", in lower case so that "&File" and "&find" count as
// a clash. A doubled "&&" is a literal ampersand and is stepped over whole: "Save && E&xit" gives
// 'x'. An "&" at the very end marks nothing, and 0 means no letter was found.
char Mnemonic(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

// Faults of one popup and, in turn, of its submenus.
void MenuFaults(HMENU menu, const std::string& path, std::string& faults) {
    // Made anew for each popup, so the same letter may serve in two different menus but not twice
    // in one.
    std::map<char, std::string> owners;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = {};
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        // On input cch is the buffer's size, here 128 with the closing zero; the call overwrites
        // it, so the structure is set up afresh for each item.
        info.cch = sizeof text;
        GetMenuItemInfoA(menu, i, TRUE, &info);
        // Separators have no text and would otherwise be reported as items without a letter.
        if (info.fType & MFT_SEPARATOR) continue;
        const std::string name = path + text;
        const char letter = Mnemonic(text);
        if (!letter) faults += name + ": no letter\n";
        else if (owners.count(letter)) faults += name + ": shares " + letter + " with " + owners[letter] + "\n";
        else owners[letter] = name;
        // The item's name becomes the path of its submenu, so a fault deep down reads like "&File
        // > &Export: no letter".
        if (info.hSubMenu) MenuFaults(info.hSubMenu, name + " > ", faults);
    }
}

TEST(MenuMnemonics, EveryItemHasALetterOfItsOwnInItsMenu) {
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), "CheckMenu");
    ASSERT_NE(menu, nullptr);
    std::string faults;
    MenuFaults(menu, "", faults);
    EXPECT_EQ(faults, "");
    // A menu that belongs to no window is not freed with one, so it is destroyed here.
    DestroyMenu(menu);
}

INT_PTR CALLBACK PreparingProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        PrepareDialog(dialog, static_cast<int>(lParam), DialogFontBold, 0);
        return TRUE;
    }
    return FALSE;
}

// Tells which controls Tab has to reach. A button's kind is a value in the low bits of its style,
// so it is masked out and compared whole; push buttons and group boxes are not asked for.
bool UserChanges(const ExpectedControl& c) {
    if (c.className == "EDIT" || c.className == "LISTBOX" || c.className == "HotLinkText") return true;
    const uint32_t kind = c.style & BS_TYPEMASK;
    return c.className == "BUTTON" && (kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON);
}

// Gives the key straight to IsDialogMessageA, which does the dialog's keyboard handling without a
// message loop. The focus is read again for the release, because the press may have moved it. The
// release has bits 30 and 31 of lParam set, as a real WM_KEYUP has: the key was down and is now
// going up.
void Press(HWND dialog, UINT key) {
    MSG down = {GetFocus(), WM_KEYDOWN, key, 0, 0, {0, 0}};
    IsDialogMessageA(dialog, &down);
    MSG up = {GetFocus(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000000), 0, {0, 0}};
    IsDialogMessageA(dialog, &up);
}

class EveryDialogByTab : public testing::TestWithParam<int> {};

TEST_P(EveryDialogByTab, VisitsEveryControlAUserCanChange) {
    const int index = GetParam();
    StandInMainWindow main(100, 80, 800, 600);
    HWND dialog = CreateDialogFromTable(main.Handle(), index, PreparingProc, index);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    // With no control given, the search starts at the dialog's first tab stop.
    SetFocus(GetNextDlgTabItem(dialog, nullptr, FALSE));
    std::set<int> visited;
    // Tab goes from the last stop back to the first, so presses beyond the number of stops only
    // visit controls again. A dialog with more than 40 stops would need a higher count.
    for (int i = 0; i < 40; ++i) {
        visited.insert(GetDlgCtrlID(GetFocus()));
        Press(dialog, VK_TAB);
    }
    std::string missed;
    for (const ExpectedControl& c : ExpectedDialogs()[index].controls) {
        // Collects id and text of each control that was not reached, so one failure names them
        // all.
        if (UserChanges(c) && !visited.count(c.id)) missed += std::to_string(c.id) + " \"" + c.text + "\" ";
    }
    EXPECT_EQ(missed, "") << ExpectedDialogs()[index].title;
    DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(AllIndexes, EveryDialogByTab, testing::Range(0, static_cast<int>(DialogCount)));

TEST(AboutLink, EnterOnTheFocusedLinkOpensItsTarget) {
    StandInMainWindow main(100, 80, 800, 600);
    HWND dialog = CreateDialogFromTable(main.Handle(), DLG_ABOUT, PreparingProc, DLG_ABOUT);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    HWND link = GetDlgItem(dialog, 2220);
    char target[] = "https://tillory.example/";
    SendMessageA(link, HotLinkSetTarget, reinterpret_cast<WPARAM>(target), 0);
    // Must live before Enter is pressed: it takes the shell call's place, so the target is
    // recorded and no browser starts.
    ShellRecorder shell;
    SetFocus(link);
    // Press sends the key to whatever has the focus, so the link must really have it.
    ASSERT_EQ(GetFocus(), link);
    Press(dialog, VK_RETURN);
    // Stops the test unless there was exactly one call, which also makes reading entry 0 below
    // valid.
    ASSERT_EQ(shell.Calls().size(), 1u);
    EXPECT_EQ(shell.Calls()[0].file, "https://tillory.example/");
    DestroyWindow(dialog);
}

}  // namespace
