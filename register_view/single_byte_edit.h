#pragma once
// An edit whose text is kept as single-byte code page 1252 text: a letter that
// cannot be kept as typed is refused with the beep, where it is typed or in a
// paste, instead of going in as a look-alike ("O" for "Ω") the way an ANSI
// edit would take it.
#include <windows.h>

// The UTF-16 code unit is a character the single-byte text keeps as it is.
bool StoresAsSingleByte(wchar_t unit);
// Puts the refusal in front of the edit's window procedure.  It is a wide
// procedure, so typed letters reach it before any conversion; what it lets
// through goes on to the previous procedure unchanged.
void RefuseLettersOutsideCodePage(HWND edit);
// The procedure the refusal passes on to (as GetWindowLongPtrW shows it), or
// null when the edit has none.
WNDPROC ProcedureBehindRefusal(HWND edit);
