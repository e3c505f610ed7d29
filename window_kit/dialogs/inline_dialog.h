#pragma once
// Small dialogs laid out in code (the import steps), built as in-memory
// templates in dialog units.
#include <windows.h>

#include <string>
#include <vector>

class InlineDialog {
public:
    InlineDialog(const char* caption, short width, short height);
    // Class is a window class name ("SysListView32") or one of the predefined
    // atoms below.
    void Add(const char* windowClass, WORD atom, const char* text, DWORD style, short x, short y, short cx,
             short cy, WORD id);
    void Button(const char* text, WORD id, short x, short y, short cx, bool isDefault = false);
    // "&" in text marks the letter Alt moves by to the next control; a label
    // without one shows any "&" set into it later as it is.
    void Label(const char* text, WORD id, short x, short y, short cx, short cy);
    void DropList(WORD id, short x, short y, short cx);
    INT_PTR Run(HWND owner, DLGPROC proc, LPARAM param);

    static constexpr WORD ButtonAtom = 0x0080, StaticAtom = 0x0082, ComboAtom = 0x0085;

private:
    void Word(WORD value) { bytes_.push_back(value); }
    void Text(const char* text);
    void Align();
    std::vector<WORD> bytes_;
    WORD count_ = 0;
};

// comctl32 is loaded only when a list view is wanted (see the export's
// comdlg32); false when it cannot be.
bool LoadListViewClass();
