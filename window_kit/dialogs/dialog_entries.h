#pragma once
// The constant dialog table: one header per dialog index and one control
// list per dialog, each list ending with an all-zero entry.
#include <windows.h>

#include "window_kit/dialogs/dialog_table.h"

static_assert(sizeof(wchar_t) == 2, "dialog templates hold UTF-16 text");

struct DialogHeader {
    DWORD style;
    BYTE itemCount;  // always 0: the builder counts the controls
    WORD x;
    WORD y;
    WORD width;
    WORD height;
    const wchar_t* menu;
    const wchar_t* className;
    const wchar_t* title;
    WORD pointSize;  // only with DS_SETFONT, which no entry has
    const wchar_t* faceName;
};

struct DialogControlEntry {
    WORD x;
    WORD y;
    WORD width;
    WORD height;
    WORD id;
    DWORD style;               // without WS_CHILD; the builder adds it
    const wchar_t* className;  // null ends the list
    const wchar_t* text;
    BYTE extraLength;  // always 0
    BYTE extra[10];    // never copied
};

// The one empty string every header and control entry points at.
extern const wchar_t EmptyTableText[1];

constexpr WORD MarkerControlId = 845;

// Header of a dialog index, or null outside 0..DialogCount-1.
const DialogHeader* DialogHeaderAt(int index);
// First control entry of a dialog, from the item-list table (null before
// FillDialogItemList has run, or outside 0..DialogCount-1).
const DialogControlEntry* DialogItemListAt(int index);
