/*
 * Shows a date error in a box that blocks until dismissed.
 */
#include "register_view/date_message.h"

void ShowDateError(HWND owner, DateErrorKind kind) {
    std::string text = g_Date.DateErrorText(kind);
    MessageBoxA(owner, text.c_str(), "Incorrect Date Format", MB_OK | MB_ICONINFORMATION);
}
