#pragma once
// One edit control of the grid and the text last put into or read from it.
#include <windows.h>

enum FieldKind { FieldKindText, FieldKindDescription, FieldKindAmount, FieldKindBalance };

constexpr int FieldTextSize = 90;  // buffer of every field
constexpr int FieldReadSize = 89;  // WM_GETTEXT buffer: at most 88 characters

class EditField {
public:
    EditField(int controlId, FieldKind kind);

    int ControlId() const { return m_ControlId; }
    int HandleIndex() const { return m_ControlId - 1130; }
    HWND Handle() const;
    FieldKind Kind() const { return m_Kind; }

    // Reads the control into the buffer and copies it to out (FieldTextSize bytes).
    // An amount field is checked and stripped; a bad one sets the invalid flag.
    void GetInput(char* out);
    // Puts text into the buffer and the control; amounts and balances get separators.
    void SetText(const char* text);
    // The control's text as it stands, unchecked (size bytes at most, terminated).
    void ReadRaw(char* out, int size) const;
    void SetFocusToField();
    void SelectAll();
    bool TakeInvalid();
    const char* Text() const { return m_Text; }

    int m_KeyAction = 0;

private:
    int m_ControlId;
    FieldKind m_Kind;
    char m_Text[FieldTextSize] = {};
    char m_Shown[FieldTextSize] = {};  // what SetText last put into the control
    bool m_Invalid = false;
};
