/*
 * Predicts whether a key or a paste would run past a cell's limit, before the text changes. Both
 * checks take the control's limit, length and selection as they stand at that moment, subtract the
 * selected characters, which the new text replaces, and add what is coming in.
 */
#include "register_view/cell_text_limit.h"

#include "core/trans_record.h"
#include "register_view/edit_field.h"
#include "register_view/grid_event.h"

namespace {
constexpr int NumLimit = sizeof(TransRecord::number) - 1;
constexpr int DescriptionLimit = sizeof(TransRecord::description) - 2;  // 89 bytes and a zero, 88 typed
constexpr int ReadLimit = FieldReadSize - 1;

struct Room {
    size_t limit, length, selected;
};

Room RoomOf(HWND cell) {
    DWORD start = 0, end = 0;
    SendMessageW(cell, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    Room room;
    room.limit = static_cast<size_t>(SendMessageW(cell, EM_GETLIMITTEXT, 0, 0));
    room.length = static_cast<size_t>(GetWindowTextLengthW(cell));
    room.selected = end > start ? end - start : 0;
    return room;
}

// The characters of the clipboard's text up to its first line break.
size_t ClipboardLineLength(HWND owner) {
    // With no text on the clipboard, or when it can't be opened, a paste counts as adding nothing.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return 0;
    size_t length = 0;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            while (text[length] && text[length] != L'\r' && text[length] != L'\n') ++length;
            GlobalUnlock(data);
        }
    }
    // Reached also when the data could not be had or locked: a clipboard left open would shut
    // other programs out.
    CloseClipboard();
    return length;
}
}  // namespace

int CellTextLimit(int field) {
    switch (field) {
    case RECONCILE_FLD: return 1;
    case NUM_FLD: return NumLimit;
    case DESCRIPTION_FLD: return DescriptionLimit;
    case DATE_FLD:
    case PAYMENT_FLD:
    case DEPOSIT_FLD: return ReadLimit;
    default: return 0;
    }
}

bool TypedCharacterOverflows(HWND cell) {
    Room room = RoomOf(cell);
    // At limit 4 with four characters and one selected, 4 - 1 + 1 = 4 still fits; with none
    // selected, 5 does not.
    return room.length - room.selected + 1 > room.limit;
}

bool PasteOverflows(HWND cell) {
    Room room = RoomOf(cell);
    return room.length - room.selected + ClipboardLineLength(cell) > room.limit;
}

void ShowCellTextStart(HWND cell) {
    DWORD start = 0, end = 0;
    SendMessageW(cell, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The caret goes where the second position says.
    if (start == end) SendMessageW(cell, EM_SETSEL, 0, 0);
    else SendMessageW(cell, EM_SETSEL, end, start);
    // EM_SETSEL moves the caret but does not scroll, so this brings the start into view.
    SendMessageW(cell, EM_SCROLLCARET, 0, 0);
}
