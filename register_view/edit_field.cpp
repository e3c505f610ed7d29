#include "register_view/edit_field.h"

#include <cstring>

#include "core/money.h"
#include "win_base/main_window_state.h"
#include "register_view/cell_text_state.h"
#include "storage/log.h"

EditField::EditField(int controlId, FieldKind kind) : m_ControlId(controlId), m_Kind(kind) {}

HWND EditField::Handle() const {
    int index = HandleIndex();
    if (index < 0 || index >= ControlCount) return nullptr;
    return ControlHandles[index];
}

void EditField::GetInput(char* out) {
    char read[FieldReadSize] = {};
    HWND control = Handle();
    if (control) SendMessageA(control, WM_GETTEXT, FieldReadSize, reinterpret_cast<LPARAM>(read));
    read[FieldReadSize - 1] = '\0';
    std::memcpy(m_Text, read, FieldReadSize);
    m_Text[FieldTextSize - 1] = '\0';
    if (m_Kind == FieldKindAmount) {
        bool bad = AmountHasBadChars(m_Text);
        bool out_of_range = AmountOutOfRange(m_Text);  // always strips
        m_Invalid = bad || out_of_range;
    }
    std::memcpy(out, m_Text, FieldTextSize);
}

void EditField::ReadRaw(char* out, int size) const {
    if (size <= 0) return;
    out[0] = '\0';
    HWND control = Handle();
    if (control) SendMessageA(control, WM_GETTEXT, size, reinterpret_cast<LPARAM>(out));
    out[size - 1] = '\0';
}

void EditField::SetText(const char* text) {
    // Two bytes stay free for the separators.
    size_t room =
        (m_Kind == FieldKindAmount || m_Kind == FieldKindBalance) ? FieldTextSize - 3 : FieldTextSize - 1;
    size_t length = text ? std::strlen(text) : 0;
    if (length > room) length = room;
    std::memset(m_Text, 0, sizeof m_Text);
    if (length) std::memcpy(m_Text, text, length);
    if ((m_Kind == FieldKindAmount && m_Text[0] != '\0') || m_Kind == FieldKindBalance) InsertSeparators(m_Text);
    HWND control = Handle();
    if (!control) return;
    // Refilling the grid sets mostly unchanged texts, and every message to an
    // edit control costs; an unchanged text that nobody touched is not resent.
    if (!CellTextTouched(HandleIndex()) && std::strcmp(m_Shown, m_Text) == 0) {
        // Setting the text would also drop a selection; do that much, or old
        // highlights stay in cells the cursor has left.  A cell known to hold
        // none since it was last asked is not asked again.
        if (!CellMaySelect(HandleIndex())) return;
        DWORD start = 0, end = 0;
        SendMessageA(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        if (start != end) SendMessageA(control, EM_SETSEL, 0, 0);
        MarkCellSelectionEmpty(HandleIndex());
        return;
    }
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_Text));
    // A screen reader follows the cell's value: a scroll changes it silently otherwise.
    if (std::strcmp(m_Shown, m_Text) != 0)
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    std::memcpy(m_Shown, m_Text, sizeof m_Shown);
    MarkCellTextKnown(HandleIndex());
}

void EditField::SetFocusToField() {
    HWND control = Handle();
    HWND result = SetFocus(control);
    if (GetFocus() != control || !control) {
        LogMessage("EditWindw::SetFocusToField: FOCUS NOT SET  retHWND %i  error %i IsWindow %i",
                   static_cast<int>(reinterpret_cast<INT_PTR>(result)), static_cast<int>(GetLastError()),
                   control ? IsWindow(control) : 0);
    }
}

void EditField::SelectAll() {
    HWND control = Handle();
    if (control) SendMessageA(control, EM_SETSEL, 0, -1);
}

bool EditField::TakeInvalid() {
    bool invalid = m_Invalid;
    m_Invalid = false;
    return invalid;
}
