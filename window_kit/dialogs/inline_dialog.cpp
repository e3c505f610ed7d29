/*
 * Writes a dialog template word by word into one growing WORD vector and runs it as a modal
 * dialog. The constructor lays down the header, caption and font, which must come first; Button,
 * Label and DropList then append one control each through Add, and Run hands a copy of the block
 * to the system. Controls take their tab order from the order they were added. LoadListViewClass
 * stands apart: it registers the list view class, which must happen before a dialog holding such a
 * control runs.
 */
#include "window_kit/dialogs/inline_dialog.h"

#include <commctrl.h>

#include <cstring>

InlineDialog::InlineDialog(const char* caption, short width, short height) {
    DWORD style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    Word(LOWORD(style));
    Word(HIWORD(style));
    Word(0), Word(0);  // extended style
    Word(0);           // item count, set as items are added
    Word(0), Word(0), Word(width), Word(height);
    Word(0), Word(0);  // no menu, the standard class
    Text(caption);
    // DS_SETFONT in the style obliges the template to carry a point size and face name right after
    // the caption.
    Word(8);
    Text("MS Shell Dlg");
}

void InlineDialog::Text(const char* text) {
    // The length counts the closing zero, so "OK" becomes three words; a failed conversion leaves
    // a single zero, an empty string, and the template stays well formed.
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::vector<wchar_t> wide(length > 0 ? length : 1);
    if (length > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    for (wchar_t c : wide) Word(static_cast<WORD>(c));
}

void InlineDialog::Align() {
    if (bytes_.size() % 2) Word(0);  // items start on a DWORD boundary
}

void InlineDialog::Add(const char* windowClass, WORD atom, const char* text, DWORD style, short x, short y,
                       short cx, short cy, WORD id) {
    Align();
    style |= WS_CHILD | WS_VISIBLE;
    Word(LOWORD(style));
    Word(HIWORD(style));
    Word(0), Word(0);
    Word(x), Word(y), Word(cx), Word(cy), Word(id);
    if (windowClass) {
        Text(windowClass);
    } else {
        Word(0xFFFF);
        Word(atom);
    }
    Text(text);
    Word(0);  // no creation data
    // Word 4 is the header's item count, after two words each of style and extended style; the
    // system reads that many items.
    bytes_[4] = ++count_;
}

void InlineDialog::Button(const char* text, WORD id, short x, short y, short cx, bool isDefault) {
    Add(nullptr, ButtonAtom, text, WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), x, y, cx, 14, id);
}

void InlineDialog::Label(const char* text, WORD id, short x, short y, short cx, short cy) {
    // A label with an "&" shows its underlined letter; the others may get
    // texts from a file later, where an "&" is just a character.
    DWORD prefix = std::strchr(text, '&') ? 0 : SS_NOPREFIX;
    Add(nullptr, StaticAtom, text, SS_LEFT | prefix, x, y, cx, cy, id);
}

void InlineDialog::DropList(WORD id, short x, short y, short cx) {
    Add(nullptr, ComboAtom, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, x, y, cx, 120, id);
}

INT_PTR InlineDialog::Run(HWND owner, DLGPROC proc, LPARAM param) {
    std::vector<WORD> copy = bytes_;  // DialogBoxIndirectParam wants DWORD alignment: vector storage has it
    return DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(copy.data()),
                                   owner, proc, param);
}

bool LoadListViewClass() {
    static bool loaded = false;
    if (loaded) return true;
    HMODULE library = LoadLibraryExA("comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library) return false;
    using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    auto init = reinterpret_cast<Init>(reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    // A failure leaves the flag false, so the next call tries again.
    loaded = init && init(&controls);
    return loaded;
}
