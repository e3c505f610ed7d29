/*
 * Shows the record editor's messages. Find is closed before each box opens, and a balance status
 * other than the two too-large ones passes through without a box.
 */
#include "register_view/input_messages.h"

#include "register_view/date_message.h"
#include "win_base/message_box.h"
#include "win_base/find_window_handle.h"

void ShowInputMessage(const char* text, const char* caption) {
    CloseFindDialog();
    ShowInfo(text, caption);
}

void ShowBalanceStatusMessage(BalanceStatus status) {
    if (status == BalanceOpeningTooLarge) ShowInputMessage(OpeningTooLargeText, DataEntryErrorCaption);
    else if (status == BalanceEndingTooLarge) ShowInputMessage(EndingTooLargeText, DataEntryErrorCaption);
}

void ShowRegisterDateMessage() {
    CloseFindDialog();
    ShowDateError(MessageOwner(), DateErrorRegister);
}
